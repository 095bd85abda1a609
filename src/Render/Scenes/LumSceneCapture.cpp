// Screenshots of the running game for save slots: captured to a file of the
// data folder, read back, shrunk to a fifth of the screen and kept as a
// Base64 JPEG.
#include <QBuffer>
#include <QImage>

#include "Core/File.h"
#include "Platform/Device/Folders.h"
#include "Platform/Scene/Stage.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/LogLog.h"

namespace Render::Scenes {

bool LumScene::CaptureScreenshot(const std::string& fileName) const {
    // Nothing is drawn between two captures of one frame, so saves made together share one.
    const uint64_t frame = Core::Clock::Main().Frame();
    if (lastCapture_ && lastCapture_->frame == frame && lastCapture_->fileName == fileName) return lastCapture_->made;
    auto* stage = Platform::Scene::Stage::Current();
    const bool made = stage && stage->CaptureToFile(Platform::Device::DataFolder() / fileName);
    lastCapture_ = Capture{frame, fileName, made};
    lastShrunk_.reset();
    return made;
}

std::optional<std::string> LumScene::GetCaptureScreenshot(const std::string& fileName) const {
    // Saves made together read back the one capture of their frame; it is shrunk once.
    const uint64_t frame = Core::Clock::Main().Frame();
    if (lastShrunk_ && lastShrunk_->frame == frame && lastShrunk_->fileName == fileName) return lastShrunk_->picture;
    auto shrunk = ShrinkCapture(fileName);
    lastShrunk_ = Shrunk{frame, fileName, shrunk};
    return shrunk;
}

std::optional<std::string> LumScene::ShrinkCapture(const std::string& fileName) const {
    // The caller stores the placeholder picture instead; the line says why the slot has no picture.
    auto fail = [&](const char* reason) -> std::optional<std::string> {
        LogLog::Error("ImgToBase64String fail: " + std::string(reason) + " (" + fileName + ")");
        return std::nullopt;
    };
    const auto bytes = Core::ReadFile(Platform::Device::DataFolder() / fileName);
    if (!bytes) return fail("the capture cannot be read");
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size())))
        return fail("the capture is no picture");
    Platform::Scene::Vec2 screen{double(image.width()), double(image.height())};
    if (auto* stage = Platform::Scene::Stage::Current()) screen = stage->Size();
    const int width = std::max(1, int(screen.x) / 5);
    const int height = std::max(1, int(screen.y) / 5);
    const QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!scaled.save(&buffer, "JPEG")) return fail("the picture cannot be written as JPEG");
    return ImgToBase64String(jpeg.toStdString());
}

std::optional<std::string> LumScene::ImgToBase64String(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

}  // namespace Render::Scenes
