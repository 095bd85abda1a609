#pragma once
// A window described from outside: when QUILLO_INSPECT names a local socket path,
// the program listens there, and each line a client sends is answered with one line
// of JSON that lists the items on the window. Tests that drive the shipped program
// read its texts and controls this way; without the variable nothing listens.
//
// An item is listed when it and its parents are visible: its objectName (for the
// unnamed graphics of a scene object, the object's name), its type, its `text` where
// it has one, enabled, shown (visible, not faded out, and on the window), its opacity
// as drawn (its own times its parents') and its rect in window pixels.
#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class QLocalServer;
class QQuickWindow;

namespace Platform::Scene {

class Inspector : public QObject {
    Q_OBJECT
public:
    /// Listens at `path` for `window`, which must outlive it. A path that cannot be
    /// listened at is reported as an error line, and the inspector stays deaf.
    Inspector(QQuickWindow& window, const QString& path);
    ~Inspector() override;

    /// An inspector at the path QUILLO_INSPECT names; none when it names none.
    static std::unique_ptr<Inspector> FromEnvironment(QQuickWindow& window);

    /// The items on `window` as one JSON array.
    static std::string Describe(const QQuickWindow& window);

private:
    void Answer();

    QPointer<QQuickWindow> window_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace Platform::Scene
