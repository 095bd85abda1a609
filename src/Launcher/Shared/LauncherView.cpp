#include "Launcher/Shared/LauncherView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace Launcher::Shared {

void AddSceneImportPath(QQmlEngine& engine) { engine.addImportPath("qrc:/scenes"); }

LauncherView::LauncherView(QQmlEngine& engine, QQuickWindow& window, const QUrl& root) : window_(window) {
    QQmlComponent component(&engine, root, QQmlComponent::PreferSynchronous);
    QObject* made = component.create();
    root_ = qobject_cast<QQuickItem*>(made);
    if (!root_) {
        delete made;
        throw std::runtime_error("the launcher scene " + root.toString().toStdString() +
                                 " did not load: " + component.errorString().toStdString());
    }
    root_->setParentItem(window.contentItem());
    root_->setTransformOrigin(QQuickItem::TopLeft);
    connect(&window, &QQuickWindow::widthChanged, this, &LauncherView::Fit);
    connect(&window, &QQuickWindow::heightChanged, this, &LauncherView::Fit);
    Fit();
}

LauncherView::~LauncherView() { delete root_.data(); }

void LauncherView::Fit() {
    if (!root_ || window_.width() <= 0) return;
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
