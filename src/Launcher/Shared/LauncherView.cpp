/*
 * Loads the root QML item into the window and keeps it fitted to the window's width. The
 * constructor builds the scene and connects resizing, language changes and logout; a logout
 * replaces the scene later, from the event loop. The view owns the item through a guarded pointer,
 * which is null after a failed rebuild, so fitting and showing test it first.
 */
#include "Launcher/Shared/LauncherView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

#include "Core/Log.h"
#include "Launcher/Shared/Session.h"
#include "Storefront/LanguageTerms.h"

namespace Launcher::Shared {

void AddSceneImportPath(QQmlEngine& engine) { engine.addImportPath("qrc:/scenes"); }

LauncherView::LauncherView(QQmlEngine& engine, QQuickWindow& window, const QUrl& root)
    : engine_(engine), window_(window), url_(root) {
    Build();
    connect(&window, &QQuickWindow::widthChanged, this, &LauncherView::Fit);
    connect(&window, &QQuickWindow::heightChanged, this, &LauncherView::Fit);
    // The scenes' own texts follow the UI language; their translator is already switched.
    connect(&Render::View::LanguageTerms::Main(), &Render::View::LanguageTerms::languageChanged, this,
            [&engine] { engine.retranslate(); });
    // Queued: the button that logged out belongs to the scene that goes.
    loggedOut_ = LoggedOut().Connect([this] {
        // With the view as context object, the queued call is dropped if the view goes first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // An exception must not escape into Qt's event loop; a failed rebuild is logged
                // and leaves no scene.
                try {
                    Rebuild();
                } catch (const std::runtime_error& e) {
                    Core::Log::Error(e.what());
                }
            },
            Qt::QueuedConnection);
    });
}

void LauncherView::Build() {
    QQmlComponent component(&engine_, url_, QQmlComponent::PreferSynchronous);
    QObject* made = component.create();
    root_ = qobject_cast<QQuickItem*>(made);
    if (!root_) {
        delete made;
        throw std::runtime_error("the launcher scene " + url_.toString().toStdString() +
                                 " did not load: " + component.errorString().toStdString());
    }
    // This sets the visual parent only, not the QObject parent, so the view deletes the item
    // itself.
    root_->setParentItem(window_.contentItem());
    root_->setTransformOrigin(QQuickItem::TopLeft);
    Fit();
}

void LauncherView::Rebuild() {
    // Read before the item goes, so that a hidden scene comes back hidden; a missing one counts as
    // shown.
    const bool visible = !root_ || root_->isVisible();
    delete root_.data();
    Build();
    SetShown(visible);
}

LauncherView::~LauncherView() { delete root_.data(); }

void LauncherView::Fit() {
    if (!root_ || window_.width() <= 0) return;
    // A window of 585 by 1000 gives scale 0.5 and an item of 1170 by 2000.
    const double scale = window_.width() / kLayoutWidth;
    root_->setScale(scale);
    root_->setPosition({0, 0});
    root_->setSize({kLayoutWidth, window_.height() / scale});
}

void LauncherView::SetShown(bool shown) {
    if (!root_) return;
    root_->setEnabled(shown);
    root_->setVisible(shown);
}

}  // namespace Launcher::Shared
