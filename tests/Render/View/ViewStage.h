#pragma once
// A real 480 x 270 window with a stage whose active scene holds the shared
// "SceneCanvas" (design size 1920 x 1080, so one window pixel is four design
// units), for the views and the stage objects drawn on them.
#include <QColor>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Core/Clock.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"

namespace Testing {

class ViewStage : public ::testing::Test {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::black);
        window_->resize(kWidth, kHeight);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
        sceneCanvas_ = Platform::Scene::Object::Create("SceneCanvas");
        sceneCanvas_.SetCanvasScaler({{1920, 1080}, 0});
    }

    void TearDown() override {
        stage_.reset();
        window_.reset();
    }

    static void Frame(double seconds = 1.0 / 30) { Platform::Scene::FrameLoop::Main().Tick(seconds); }

    /// The colour at a window point, y down from the top-left corner.
    QColor Pixel(int x, int y) { return window_->grabWindow().pixelColor(x, y); }

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
    Platform::Scene::Object sceneCanvas_;
};

}  // namespace Testing
