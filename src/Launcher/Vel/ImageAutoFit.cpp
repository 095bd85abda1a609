/*
 * Makes an image fill the item that holds it by rewriting its anchors through QQmlProperty. The
 * image is picked up once, at completion, and each later showing runs the fit again on that same
 * item. It is held weakly, so once the image is destroyed the fit does nothing.
 */
#include "Launcher/Vel/ImageAutoFit.h"

#include <QQmlProperty>

#include "Platform/Ui/Image.h"

namespace Launcher::Vel {
namespace {

bool IsImage(const QQuickItem* item) {
    // Qt's image base class is not public, so it is matched by class name.
    return item && (item->inherits("QQuickImageBase") || qobject_cast<const Platform::Ui::Image*>(item) ||
                    qobject_cast<const Platform::Ui::RawImage*>(item));
}

// Every anchor but the fill, so that nothing set in the scene pulls the image elsewhere.
constexpr const char* kOtherAnchors[] = {
    "anchors.centerIn",
    "anchors.left",
    "anchors.right",
    "anchors.top",
    "anchors.bottom",
    "anchors.horizontalCenter",
    "anchors.verticalCenter",
    "anchors.baseline",
    "anchors.leftMargin",
    "anchors.rightMargin",
    "anchors.topMargin",
    "anchors.bottomMargin",
    "anchors.horizontalCenterOffset",
    "anchors.verticalCenterOffset",
    "anchors.baselineOffset",
};

}  // namespace

void ImageAutoFit::componentComplete() {
    QQuickItem::componentComplete();
    if (IsImage(parentItem())) image_ = parentItem();
    if (isVisible()) AdjustToFit();
}

void ImageAutoFit::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Changes that arrive during creation are skipped; componentComplete() does the first fit once
    // image_ is set.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete()) AdjustToFit();
}

void ImageAutoFit::AdjustToFit() {
    if (!image_) return;
    QQuickItem* parent = image_->parentItem();
    if (!parent) return;
    // Cleared before the fill is set, since a side or centre anchor cannot stand beside a fill.
    for (const char* anchor : kOtherAnchors) QQmlProperty(image_, QString::fromLatin1(anchor)).reset();
    QQmlProperty(image_, QStringLiteral("anchors.margins")).write(0);
    QQmlProperty(image_, QStringLiteral("anchors.fill")).write(QVariant::fromValue(parent));
    image_->setTransformOrigin(QQuickItem::Center);
}

}  // namespace Launcher::Vel
