#pragma once
// Stretches an image of the scene over the item that holds it.
#include <QPointer>
#include <QQuickItem>

namespace Launcher::Vel {

/// Placed inside an image in the scene data (a Qt Quick Image, AnimatedImage or
/// BorderImage, or one of the stage's image controls), it makes that image fill its own
/// parent each time it is shown: anchored to the parent's four sides without margins,
/// every other anchor cleared, turning and scaling about its centre. The image is the
/// item it sits in when the scene is made. Inside anything that is not an image it does
/// nothing. Never fails.
class ImageAutoFit : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

    /// The image it fits, or none.
    QQuickItem* Image() const { return image_; }
    /// Fits the image over its parent now; nothing without an image or a parent.
    Q_INVOKABLE void AdjustToFit();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QPointer<QQuickItem> image_;
};

}  // namespace Launcher::Vel
