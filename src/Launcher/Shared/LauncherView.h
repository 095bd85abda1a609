#pragma once
// Puts a launcher's root scene into the program's window.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include "Core/Signal.h"

class QQmlEngine;
class QQuickWindow;

namespace Launcher::Shared {

/// Width, in layout units, of every launcher scene in portrait; the scene is scaled to
/// the window's width and is as tall as the window allows at that scale.
inline constexpr double kLayoutWidth = 1170;

/// The launcher scene in a window: the root item made from a QML file, laid out
/// kLayoutWidth units wide and scaled to the window as it resizes (a game turns the
/// window to landscape and back; the scene follows). Destroying the view destroys the
/// scene. The scene's texts are retranslated whenever the UI language changes. Fails
/// with std::runtime_error, naming the QML errors, when the file does not load.
///
/// A logout (Shared::LoggedOut) makes the scene afresh once the event that logged out has
/// been handled, so that no screen keeps what it showed the account; Root() is then the
/// new scene's.
class LauncherView : public QObject {
    Q_OBJECT
public:
    LauncherView(QQmlEngine& engine, QQuickWindow& window, const QUrl& root);
    ~LauncherView() override;

    QQuickItem* Root() const { return root_; }
    /// Lays the scene out over the window again.
    void Fit();
    /// Destroys the scene and makes it afresh from its file. Fails as the constructor does.
    void Rebuild();
    /// Shows the scene, or hides it while a game plays. Hidden, it is disabled as well: the
    /// control that started the game would otherwise keep the keyboard focus, and Space
    /// would press it again under the game.
    void SetShown(bool shown);

private:
    void Build();

    QQmlEngine& engine_;
    QQuickWindow& window_;
    QUrl url_;
    QPointer<QQuickItem> root_;
    Core::Connection loggedOut_;
};

/// Adds the import path of the scenes built into the program (qrc:/scenes).
void AddSceneImportPath(QQmlEngine& engine);

}  // namespace Launcher::Shared
