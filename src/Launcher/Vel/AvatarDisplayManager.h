#pragma once
// The signed-in user's avatar, fetched afresh each time it is shown.
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

#include <optional>
#include <string>

#include "Core/Task.h"
#include "Platform/Ui/Sprite.h"

namespace Launcher::Vel {

/// Draws the user's avatar, cropped to a circle. Each time the item becomes visible it
/// asks the server for the user's record and loads the picture that "profile.head.value"
/// names; without one, or when the picture cannot be loaded, `usingDefault` is set and
/// the scene shows its default avatar beneath. A failed user query is logged and leaves
/// the picture as it was. The loads belong to the item and are dropped with it.
class AvatarDisplayManager : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool usingDefault READ UsingDefault NOTIFY avatarChanged)
    Q_PROPERTY(QString avatarUrl READ AvatarUrl NOTIFY avatarChanged)

public:
    explicit AvatarDisplayManager(QQuickItem* parent = nullptr);
    ~AvatarDisplayManager() override;

    bool UsingDefault() const { return image_.isNull(); }
    QString AvatarUrl() const { return avatarUrl_; }
    bool Loading() const { return loads_.Pending() > 0; }

    /// Starts loading the avatar; a load still running is dropped.
    void LoadAvatarImage();
    Core::Task<void> RunLoadAvatarImage();
    static Core::Task<std::optional<Platform::Ui::Sprite>> LoadSpriteFromRemote(std::string avatarUrl);
    /// Shows the sprite; none shows the default avatar.
    void SetAvatarImage(const std::optional<Platform::Ui::Sprite>& sprite);

    void paint(QPainter* painter) override;

signals:
    void avatarChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QImage image_;
    QString avatarUrl_;
    Core::Owner loads_;
};

}  // namespace Launcher::Vel
