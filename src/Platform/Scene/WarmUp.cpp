#include "Platform/Scene/WarmUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGNode>
#include <QSGTexture>
#include <QSGTextureMaterial>

#include <atomic>
#include <limits>
#include <memory>

namespace Platform::Scene {

namespace {

// One pixel at the window's top-left corner, as two triangles.
QSGGeometry* Pixel(bool textured) {
    static constexpr float kCorners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    auto* geometry = new QSGGeometry(
        textured ? QSGGeometry::defaultAttributes_TexturedPoint2D() : QSGGeometry::defaultAttributes_Point2D(), 6);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    for (int i = 0; i < 6; ++i) {
        const auto [x, y] = kCorners[i];
        if (textured) {
            geometry->vertexDataAsTexturedPoint2D()[i].set(x, y, x, y);
        } else {
            geometry->vertexDataAsPoint2D()[i].set(x, y);
        }
    }
    return geometry;
}

/// One pixel drawn with `material`, which it owns.
QSGGeometryNode* PixelWith(QSGMaterial* material, bool textured) {
    auto* pixel = new QSGGeometryNode;
    pixel->setGeometry(Pixel(textured));
    pixel->setMaterial(material);
    pixel->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return pixel;
}

/// `child` at half opacity, which blends it.
QSGNode* Faded(QSGNode* child) {
    auto* faded = new QSGOpacityNode;
    faded->setOpacity(0.5);
    faded->appendChildNode(child);
    return faded;
}

/// The pixels, and the textures they are drawn with; made and deleted on the render thread.
class WarmUpNode : public QSGNode {
public:
    WarmUpNode(QQuickWindow& window, QColor background) {
        // A picture without alpha takes the opaque pass; the stage draws those with both materials.
        QImage ground(1, 1, QImage::Format_RGBX8888);
        ground.fill(background);
        opaque_.reset(window.createTextureFromImage(ground));
        auto* blended = new QSGTextureMaterial;
        blended->setTexture(opaque_.get());
        blended->setFiltering(QSGTexture::Linear);
        auto* solid = new QSGOpaqueTextureMaterial;
        solid->setTexture(opaque_.get());
        solid->setFiltering(QSGTexture::Linear);
        QSGGeometryNode* picture = PixelWith(blended, true);
        picture->setOpaqueMaterial(solid);
        picture->setFlag(QSGNode::OwnsOpaqueMaterial);
        appendChildNode(picture);

        // A picture with alpha, and a faded flat colour: both blended.
        QImage clear(1, 1, QImage::Format_RGBA8888_Premultiplied);
        clear.fill(Qt::transparent);
        alpha_.reset(window.createTextureFromImage(clear, QQuickWindow::TextureHasAlphaChannel));
        auto* figure = new QSGTextureMaterial;
        figure->setTexture(alpha_.get());
        figure->setFiltering(QSGTexture::Linear);
        appendChildNode(Faded(PixelWith(figure, true)));

        auto* flat = new QSGFlatColorMaterial;
        flat->setColor(background);
        appendChildNode(Faded(PixelWith(flat, false)));
    }
    ~WarmUpNode() override {
        // The pixels go before the textures they draw.
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

private:
    std::unique_ptr<QSGTexture> opaque_;
    std::unique_ptr<QSGTexture> alpha_;
};

class WarmUpItem : public QQuickItem {
public:
    explicit WarmUpItem(QQuickWindow& window) : QQuickItem(window.contentItem()), background_(window.color()) {
        background_.setAlpha(255);
        setFlag(ItemHasContents);
        setZ(std::numeric_limits<qreal>::lowest());
        setSize({1, 1});
    }
    /// True once a frame has taken the pixels.
    bool Drawn() const { return drawn_; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        drawn_ = true;
        return old ? old : new WarmUpNode(*window(), background_);
    }

private:
    QColor background_;
    std::atomic<bool> drawn_ = false;
};

}  // namespace

bool WarmUpDrawing(QQuickWindow& window) {
    if (!window.isExposed()) return false;
    QPointer<WarmUpItem> item = new WarmUpItem(window);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped comes from the render thread; the pixels are removed on this one.
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [item, connection] {
            if (item && !item->Drawn()) return;
            QObject::disconnect(*connection);
            delete item.data();
        },
        Qt::QueuedConnection);
    // The frame is synchronised now rather than at the next pass of the event loop, which may
    // be after the work that it is meant to run beside.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    return true;
}

}  // namespace Platform::Scene
