#pragma once
// A real 400 x 300 window with a stage and one canvas at 1:1, coloured boxes to
// put on it, and pixel probes in y-up window coordinates.
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Stage.h"

namespace Testing {

/// A flat coloured graphic that fills its object, like the controls do.
class Swatch : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool raycastTarget MEMBER raycastTarget)
public:
    Swatch(QQuickItem* object, QColor color) : color_(color) {
        setFlag(ItemHasContents);
        setParentItem(object);
        setSize(object->size());
        connect(object, &QQuickItem::widthChanged, this, [this, object] { setWidth(object->width()); });
        connect(object, &QQuickItem::heightChanged, this, [this, object] { setHeight(object->height()); });
    }
    void SetColor(QColor color) {
        color_ = color;
        update();
    }
    bool raycastTarget = true;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        if (!node) node = new QSGSimpleRectNode();
        node->setRect(boundingRect());
        node->setColor(color_);
        return node;
    }

private:
    QColor color_;
};

class StageTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::black);
        window_->resize(kWidth, kHeight);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
        canvas_ = Platform::Scene::Object::Create("Canvas");
        canvas_.SetCanvasScaler({{kWidth, kHeight}, 0});
    }

    void TearDown() override {
        stage_.reset();
        window_.reset();
    }

    /// A box of `size` whose pivot sits at `at` (y-up) from its parent's bottom-left corner.
    Platform::Scene::Object Box(std::string name, Platform::Scene::Object parent, QColor color,
                                Platform::Scene::Vec2 size, Platform::Scene::Vec2 at,
                                Platform::Scene::Vec2 pivot = {0.5, 0.5}) {
        auto box = Platform::Scene::Object::Create(std::move(name), parent);
        box.SetAnchors({0, 0}, {0, 0});
        box.SetPivot(pivot);
        box.SetSizeDelta(size);
        box.SetAnchoredPosition(at);
        new Swatch(box.Item(), color);
        return box;
    }

    static Swatch* SwatchOf(Platform::Scene::Object object) {
        for (auto* item : object.Item()->childItems()) {
            if (auto* swatch = qobject_cast<Swatch*>(item)) return swatch;
        }
        return nullptr;
    }

    /// The colour at a window point, y-up from the bottom-left.
    QColor Pixel(double x, double y) {
        const QImage image = window_->grabWindow();
        return image.pixelColor(int(x), kHeight - 1 - int(y));
    }

    static void Frame(double seconds = 1.0 / 30) { Platform::Scene::FrameLoop::Main().Tick(seconds); }

    /// Window point (y-up) to the Qt point that mouse events take.
    static QPoint At(double x, double y) { return {int(x), kHeight - 1 - int(y)}; }

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
    Platform::Scene::Object canvas_;
};

}  // namespace Testing
