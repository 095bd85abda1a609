// The launcher scene in the window: hidden under a game, it takes no keys.
#include "Launcher/Shared/LauncherView.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

TEST(LauncherView, HiddenUnderAGameTheButtonThatStartedItTakesNoKeys) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("Root.qml");
    std::ofstream(file.toStdString()) << R"(import QtQuick
import QtQuick.Controls.Basic
Item {
    property int plays: 0
    Button { objectName: "play"; text: "Play"; focus: true; onClicked: parent.plays++ }
}
)";
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(585, 1040);
    Launcher::Shared::LauncherView view(engine, window, QUrl::fromLocalFile(file));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* play = view.Root()->findChild<QQuickItem*>("play");
    ASSERT_TRUE(play);
    play->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_EQ(view.Root()->property("plays").toInt(), 1) << "Space presses a focused button";

    view.SetShown(false);  // the game takes the window
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(view.Root()->property("plays").toInt(), 1);

    view.SetShown(true);  // back from the game, the launcher works as before
    EXPECT_TRUE(view.Root()->isVisible());
    play->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(view.Root()->property("plays").toInt(), 2);
}

}  // namespace
