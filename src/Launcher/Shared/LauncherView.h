#pragma once
// Puts a launcher's root scene into the program's window.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class QQmlEngine;
class QQuickWindow;

namespace Launcher::Shared {

/// Width, in layout units, of every launcher scene in portrait; the scene is scaled to
/// the window's width and is as tall as the window allows at that scale.
inline constexpr double kLayoutWidth = 1170;

/// The launcher scene in a window: the root item made from a QML file, laid out
/// kLayoutWidth units wide and scaled to the window as it resizes (a game turns the
/// window to landscape and back; the scene follows). Destroying the view destroys the
/// scene. Fails with std::runtime_error, naming the QML errors, when the file does not load.
class LauncherView : public QObject {
    Q_OBJECT
public:
    LauncherView(QQmlEngine& engine, QQuickWindow& window, const QUrl& root);
    ~LauncherView() override;

    QQuickItem* Root() const { return root_; }
    /// Lays the scene out over the window again.
    void Fit();
    /// Shows the scene, or hides it while a game plays. Hidden, it is disabled as well: the
    /// control that started the game would otherwise keep the keyboard focus, and Space
    /// would press it again under the game.
    void SetShown(bool shown);

private:
    QQuickWindow& window_;
    QPointer<QQuickItem> root_;
};

/// Adds the import path of the scenes built into the program (qrc:/scenes).
void AddSceneImportPath(QQmlEngine& engine);

}  // namespace Launcher::Shared
