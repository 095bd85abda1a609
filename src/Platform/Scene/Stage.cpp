/*
 * Ties one window's scenes, input and root layout to the frame loop, and saves the window's
 * picture to image files. A work check tells the loop whether a load is due, and the frame-start
 * hook runs the loads. The constructor publishes the stage through a file-wide pointer, which the
 * destructor clears last.
 */
#include "Platform/Scene/Stage.h"

#include <QBuffer>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

#include "Core/File.h"
#include "Core/Log.h"
#include "Core/Strings.h"
#include "Platform/Scene/EventSystem.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/WarmUp.h"

namespace Platform::Scene {

namespace {
Stage* current = nullptr;

// Plain items under the root, such as the warm-up pixel, fail the cast and are skipped.
void LayOutRoots(QQuickItem& root) {
    for (auto* item : root.childItems()) {
        if (auto* node = qobject_cast<Node*>(item)) node->Layout();
    }
}
}  // namespace

Stage::Stage(QQuickWindow& window)
    : window_(window),
      scenes_(std::make_unique<SceneManager>(*window.contentItem())),
      events_(std::make_unique<EventSystem>(window)) {
    current = this;
    auto* root = window.contentItem();
    QObject::connect(root, &QQuickItem::widthChanged, root, [root] { LayOutRoots(*root); });
    QObject::connect(root, &QQuickItem::heightChanged, root, [root] { LayOutRoots(*root); });
    auto& loop = FrameLoop::Main();
    frameStarted_ = loop.FrameStarted().Connect([this] {
        // The warm-up goes before the loads so that its frame can draw while they run. It returns
        // false while the window is not exposed, so the next frame with a load due tries again.
        if (!warmedUp_ && scenes_->LoadDue()) warmedUp_ = WarmUpDrawing(window_);
        scenes_->ProcessLoads();
    });
    loadCheck_ = loop.AddWorkCheck([this] { return scenes_->LoadDue(); });
}

Stage::~Stage() {
    // Hooks of the objects still run while their stage exists.
    FrameLoop::Main().FlushDestruction();
    events_.reset();
    scenes_.reset();
    if (current == this) current = nullptr;
}

Stage* Stage::Current() { return current; }

QQuickItem& Stage::Root() const { return *window_.contentItem(); }

Vec2 Stage::Size() const { return {double(window_.width()), double(window_.height())}; }

QImage Stage::Capture() const { return window_.grabWindow(); }

bool Stage::CaptureToFile(const std::filesystem::path& path) const {
    const QImage image = Capture();
    if (image.isNull()) {
        Core::Log::Error("screen capture failed: the window cannot draw");
        return false;
    }
    // Lower-casing makes "shot.JPEG" a JPG; an unknown or absent extension gives PNG.
    const std::string extension = Core::Lower(path.extension().string());
    const char* format = extension == ".jpg" || extension == ".jpeg" ? "JPG" : "PNG";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        Core::Log::Error("screen capture failed: the image cannot be encoded");
        return false;
    }
    try {
        // The image is encoded in memory first, so a failed encoding leaves an existing file
        // untouched.
        Core::WriteFileAtomic(path, std::string_view(bytes.constData(), size_t(bytes.size())));
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("screen capture failed: ") + error.what());
        return false;
    }
    return true;
}

}  // namespace Platform::Scene
