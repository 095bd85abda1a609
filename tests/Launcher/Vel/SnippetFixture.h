#pragma once
// A few Vel items made from a scene text, alone or in a window of their own.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "Launcher/Vel/VelLauncher.h"

namespace VelTests {

class Snippet : public testing::Test {
protected:
    /// Makes `body`, a QML item, with QtQuick and Quillo.Vel imported; in `window` when given.
    QQuickItem* Make(const QString& body, QQuickWindow* window = nullptr) {
        Launcher::Vel::RegisterVelTypes();
        QQmlComponent component(&engine_);
        component.setData(("import QtQuick\nimport Quillo.Vel\n" + body).toUtf8(), QUrl("qrc:/snippet.qml"));
        // Made in two steps, so that an item in a window is in it before it completes.
        QObject* made = component.beginCreate(engine_.rootContext());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        root_.reset(qobject_cast<QQuickItem*>(made));
        if (root_ && window) root_->setParentItem(window->contentItem());
        component.completeCreate();
        return root_.get();
    }

    template <class T = QQuickItem>
    T* Find(const char* name) const {
        auto* found = root_ ? root_->findChild<T*>(name) : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }

    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> root_;
};

}  // namespace VelTests
