#pragma once
// Plays small stories: a hand-written game document packed into a package, an
// engine instance on a real window, frames stepped by hand, and clicks on the
// stage as a player makes them.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/File.h"
#include "Platform/Device/Folders.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Package.h"
#include "Render/App/App.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"
#include "Support/LogCapture.h"
#include "Support/Png.h"
#include "Support/Zip.h"

namespace Testing {

class Story : public ::testing::Test {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        Platform::Device::SetDataFolder(data_.path().toStdString());
        Render::Database::LocalDb::SetDataFolder(data_.path().toStdString());
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(kWidth, kHeight);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
    }

    void TearDown() override {
        app_.reset();
        Frame();
        stage_.reset();
        window_.reset();
    }

    /// Packs `document` (the text of game.json) with the other entries and starts an engine instance on it.
    void Play(const std::string& document, std::vector<std::pair<std::string, std::string>> entries = {}) {
        entries.push_back({"Assets/AssetBundleResources/game.json", document});
        package_ = Platform::Storage::Package::OpenBytes(ZipArchive(entries), "story.ab");
        app_ = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""), package_);
        app_->Init();
        Frame();
    }

    /// One frame of the program: the engine's step, then the frame loop (clock, destruction).
    void Frame(double seconds = 1.0 / 30) {
        if (app_) app_->Update(seconds);
        Platform::Scene::FrameLoop::Main().Tick(seconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Wait(double seconds) {
        for (double at = 0; at < seconds; at += 1.0 / 30) Frame();
    }

    /// A click in the middle of the window, where no stage object stands.
    void ClickStage() {
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(kWidth / 2, kHeight / 2));
        Frame();
    }

    /// The colour at a design point (1920 x 1080, origin top left) of the window.
    QColor Pixel(double x, double y) {
        const QImage image = window_->grabWindow();
        return image.pixelColor(int(x * kWidth / 1920), int(y * kHeight / 1080));
    }
    /// A PNG of one colour.
    static std::string Png(QColor color) { return Testing::Png(color, 8, 8); }

    std::string SceneNow() const { return Render::App::currentSceneUuid; }
    /// The text a text object of the playing scene shows; "<none>" when there is no such object.
    std::string TextOf(const std::string& id) const {
        auto scene = app_ ? app_->PlayingScene() : nullptr;
        auto object = scene ? scene->GetElements().GetElement(id) : nullptr;
        return object ? object->parsedText : "<none>";
    }
    /// A click at a design point (1920 x 1080, origin top left) of the stage.
    void ClickAt(double x, double y) {
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(int(x * kWidth / 1920), int(y * kHeight / 1080)));
        Frame();
    }
    static std::string Value(const std::string& path) {
        const auto value = Render::Models::Db::Get(path);
        if (!value) return "<none>";
        return value->is_string() ? value->get<std::string>() : value->dump();
    }

    QTemporaryDir data_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
    std::shared_ptr<Platform::Storage::Package> package_;
    std::unique_ptr<Render::App> app_;
};

}  // namespace Testing
