#include "Platform/Scene/Inspector.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Platform/Scene/Node.h"

namespace Platform::Scene {

namespace {

// The web view's own items come from a library whose type information this program cannot
// see, and the undefined-behaviour checker's type check then takes them for something else;
// only Qt's own calls are made on them here.
#if defined(__GNUC__)
#define QUILLO_NO_TYPE_CHECK __attribute__((no_sanitize("vptr")))
#else
#define QUILLO_NO_TYPE_CHECK
#endif

/// The class name without the suffix that QML gives the types of its files.
QUILLO_NO_TYPE_CHECK std::string TypeName(const QObject& item) {
    static const QRegularExpression suffix("_QML(TYPE)?_[0-9]+.*$");
    return QString::fromLatin1(item.metaObject()->className()).remove(suffix).toStdString();
}

/// The item's own name, or for a graphic drawn by a scene object, that object's name.
QUILLO_NO_TYPE_CHECK std::string NameOf(const QQuickItem& item) {
    if (!item.objectName().isEmpty()) return item.objectName().toStdString();
    auto* node = qobject_cast<const Node*>(item.parentItem());
    if (node && node->Layer() != &item) return node->name;
    return {};
}

/// Lists `item` and what it holds; `shown` is the part of the window that clipping
/// ancestors leave. A text may be laid out in a rect of no height, so a rect counts as
/// on the window when its centre is.
QUILLO_NO_TYPE_CHECK void Describe(const QQuickItem& item, double opacity, QRectF shown, Core::Json& out) {
    if (!item.isVisible()) return;
    opacity *= item.opacity();
    const QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    Core::Json entry = {{"objectName", NameOf(item)}, {"type", TypeName(item)}};
    const QVariant text = item.property("text");
    if (text.isValid() && text.canConvert<QString>()) entry["text"] = text.toString().toStdString();
    entry["enabled"] = item.isEnabled();
    entry["visible"] = opacity > 0.01 && (rect.intersects(shown) || shown.contains(rect.center()));
    entry["opacity"] = opacity;
    entry["rect"] = {rect.x(), rect.y(), rect.width(), rect.height()};
    out.push_back(std::move(entry));
    if (item.clip()) shown &= rect;
    for (const QQuickItem* child : item.childItems()) Describe(*child, opacity, shown, out);
}

}  // namespace

Inspector::Inspector(QQuickWindow& window, const QString& path)
    : window_(&window), server_(std::make_unique<QLocalServer>()) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!server_->listen(path)) {
        Core::Log::Error("the inspector cannot listen at " + path.toStdString() + ": " +
                         server_->errorString().toStdString());
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &Inspector::Answer);
}

Inspector::~Inspector() = default;

std::unique_ptr<Inspector> Inspector::FromEnvironment(QQuickWindow& window) {
    const QString path = qEnvironmentVariable("QUILLO_INSPECT");
    if (path.isEmpty()) return nullptr;
    return std::make_unique<Inspector>(window, path);
}

std::string Inspector::Describe(const QQuickWindow& window) {
    Core::Json items = Core::Json::array();
    const QRectF bounds(0, 0, window.width(), window.height());
    Platform::Scene::Describe(*window.contentItem(), 1.0, bounds, items);
    return items.dump();
}

void Inspector::Answer() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, client, [this, client] {
            // One answer for each line asked; what the line says is not read.
            while (client->canReadLine()) {
                client->readLine();
                const std::string items = window_ ? Describe(*window_) : std::string("[]");
                client->write(items.data(), qint64(items.size()));
                client->write("\n");
            }
        });
    }
}

}  // namespace Platform::Scene
