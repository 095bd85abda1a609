#pragma once
// A real window for the control tests: items placed on it, the frame grabbed and
// its pixels probed.
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Testing {

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::white);
        window_->resize(400, 300);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override { window_.reset(); }

    /// A plain item standing for a scene object at `rect` (window coordinates).
    QQuickItem* Object(const QRectF& rect, QQuickItem* parent = nullptr) {
        auto* item = new QQuickItem(parent ? parent : window_->contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        return item;
    }

    /// Lets the window draw `frames` frames of its own, as it does when shown
    /// (grabbing draws outside that loop). Waits for the frames, not for a time.
    void DrawFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            QSignalSpy swapped(window_.get(), &QQuickWindow::frameSwapped);
            window_->update();
            ASSERT_TRUE(swapped.wait(10000));
        }
    }

    QImage Grab() { return window_->grabWindow().convertToFormat(QImage::Format_ARGB32); }

    /// The box of pixels inside `area` that differ from white, empty when none.
    static QRect Ink(const QImage& image, QRect area = {}) {
        if (area.isNull()) area = image.rect();
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200) box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    /// True when the pixel at (x, y) is within `tolerance` of `expected` in each channel.
    static bool Near(const QImage& image, int x, int y, QColor expected, int tolerance = 8) {
        const QColor p = image.pixelColor(x, y);
        return std::abs(p.red() - expected.red()) <= tolerance && std::abs(p.green() - expected.green()) <= tolerance &&
               std::abs(p.blue() - expected.blue()) <= tolerance;
    }

    QQuickWindow* Window() { return window_.get(); }

private:
    std::unique_ptr<QQuickWindow> window_;
};

}  // namespace Testing
