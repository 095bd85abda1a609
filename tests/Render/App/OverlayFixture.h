#pragma once
// A window with a stage for the engine's overlays, and frames stepped by hand.
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"

namespace OverlayTests {

class OverlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(480, 270);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
        stage_->Scenes().Register("Next", [](Platform::Scene::Scene&) {});
    }
    void TearDown() override {
        stage_.reset();
        window_.reset();
    }

    /// Runs frames until `seconds` have passed on the main clock.
    static void Run(double seconds, double frame = 0.05) {
        for (double left = seconds; left > 1e-9; left -= frame) {
            Platform::Scene::FrameLoop::Main().Tick(std::min(frame, left));
        }
    }

    /// Replaces the loaded scene by an empty one, as the way out of a game does.
    void NextScene() {
        stage_->Scenes().Load("Next");
        Run(0.05);
    }

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
};

}  // namespace OverlayTests
