/*
 * Fetches the player's picture when the item is shown and paints it cropped to a round frame.
 * Completion of the component and a later change to visible both start a load, which asks for the
 * user's record, takes the picture's address from it and fetches the image. The result, or none,
 * goes through SetAvatarImage, which stores it and requests a repaint.
 */
#include "Launcher/Vel/AvatarDisplayManager.h"

#include <QPainter>
#include <QPainterPath>

#include "Core/Log.h"
#include "Launcher/Shared/Screen.h"
#include "Launcher/Vel/StoreText.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

AvatarDisplayManager::AvatarDisplayManager(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

AvatarDisplayManager::~AvatarDisplayManager() = default;

void AvatarDisplayManager::componentComplete() {
    QQuickPaintedItem::componentComplete();
    if (isVisible()) LoadAvatarImage();
}

void AvatarDisplayManager::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // Visibility can change while the QML is still being built; waiting for completion leaves that
    // first load to componentComplete instead of starting it twice.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete()) LoadAvatarImage();
}

void AvatarDisplayManager::LoadAvatarImage() {
    // An earlier load is dropped first, so a slow old answer does not replace the picture of the
    // newer one.
    loads_.CancelAll();
    loads_.Spawn(Shared::Logged(RunLoadAvatarImage(), "loading the avatar"));
}

Core::Task<void> AvatarDisplayManager::RunLoadAvatarImage() {
    const Core::Json me = co_await Render::Apis::MobileRequest::QueryMe("player");
    const std::string url = TextAt(me, "profile.head.value");
    Core::Log::Debug([&] { return "Avatar URL: " + url; });
    avatarUrl_ = QString::fromStdString(url);
    if (url.empty()) {
        Core::Log::Debug("Using default avatar.");
        // Without an address the old picture is cleared, and paint then draws nothing, so what
        // lies behind the item shows.
        SetAvatarImage(std::nullopt);
        co_return;
    }
    Core::Log::Debug([&] { return "Attempting to load avatar from: " + url; });
    SetAvatarImage(co_await LoadSpriteFromRemote(url));
}

Core::Task<std::optional<Platform::Ui::Sprite>> AvatarDisplayManager::LoadSpriteFromRemote(std::string avatarUrl) {
    return Render::View::CommonUtilities::LoadSpriteFromRemoteAsync(std::move(avatarUrl));
}

void AvatarDisplayManager::SetAvatarImage(const std::optional<Platform::Ui::Sprite>& sprite) {
    // No sprite and a null sprite both end as a null image, the one case paint has to test.
    image_ = sprite && !sprite->IsNull() ? sprite->Image() : QImage();
    update();
    emit avatarChanged();
}

void AvatarDisplayManager::paint(QPainter* painter) {
    if (image_.isNull()) return;
    const QRectF frame = boundingRect();
    // Cropped to fill the circle, as a square picture would.
    const QSizeF size = QSizeF(image_.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
    // Centres the enlarged picture on the frame. A 200 by 100 image in a 100 by 100 frame keeps
    // its size and starts at x = -50, so 50 units fall outside on either side.
    const QRectF target(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
    QPainterPath circle;
    circle.addEllipse(frame);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The clip has to be set before drawing, or the picture's corners would show outside the
    // circle.
    painter->setClipPath(circle);
    painter->drawImage(target, image_);
}

}  // namespace Launcher::Vel
