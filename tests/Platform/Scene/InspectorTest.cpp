// The inspector describes what a window shows: QML-style named items with their texts,
// and scene objects whose unnamed graphics take the object's name. Hidden items are left
// out; faded and clipped ones are listed as not shown. A client on its socket gets the
// same list, one line for each line it sends.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTemporaryDir>

#include "Platform/Scene/Inspector.h"
#include "StageFixture.h"

namespace {

using Inspector = Testing::StageTest;

QJsonArray Parse(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).array(); }

/// The first listed item named `name`; empty when none is.
QJsonObject Entry(const QJsonArray& items, const QString& name) {
    for (const auto& item : items) {
        if (item.toObject()["objectName"].toString() == name) return item.toObject();
    }
    return {};
}

QQuickItem* Item(const char* name, QQuickItem* parent, QRectF rect) {
    auto* item = new QQuickItem(parent);
    item->setObjectName(name);
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
    return item;
}

TEST_F(Inspector, ListsNamesTextsStatesAndWindowRects) {
    auto* panel = Item("Panel", window_->contentItem(), {20, 10, 200, 100});
    auto* label = Item("Label", panel, {10, 20, 50, 0});  // laid out with no height, as texts may be
    label->setProperty("text", "Purchase Success");
    Item("Off", panel, {0, 0, 10, 10})->setEnabled(false);
    Item("Faded", panel, {0, 0, 10, 10})->setOpacity(0);
    Item("Hidden", panel, {0, 0, 10, 10})->setVisible(false);
    auto* clip = Item("Clip", panel, {0, 0, 50, 50});
    clip->setClip(true);
    Item("Outside", clip, {60, 60, 10, 10});
    Item("Beyond", window_->contentItem(), {500, 10, 10, 10});

    const QJsonArray items = Parse(Platform::Scene::Inspector::Describe(*window_));
    const QJsonObject shown = Entry(items, "Label");
    EXPECT_EQ(shown["type"].toString(), "QQuickItem");
    EXPECT_EQ(shown["text"].toString(), "Purchase Success");
    EXPECT_TRUE(shown["enabled"].toBool());
    EXPECT_TRUE(shown["visible"].toBool());
    EXPECT_EQ(shown["rect"].toArray(), QJsonArray({30, 30, 50, 0}));
    EXPECT_EQ(shown["opacity"].toDouble(), 1.0);
    EXPECT_EQ(Entry(items, "Faded")["opacity"].toDouble(), 0.0);
    EXPECT_FALSE(Entry(items, "Panel").contains("text"));
    EXPECT_FALSE(Entry(items, "Off")["enabled"].toBool());
    EXPECT_TRUE(Entry(items, "Hidden").isEmpty());
    for (const char* unseen : {"Faded", "Outside", "Beyond"}) {
        ASSERT_FALSE(Entry(items, unseen).isEmpty()) << unseen;
        EXPECT_FALSE(Entry(items, unseen)["visible"].toBool()) << unseen;
    }
}

TEST_F(Inspector, AGraphicOfASceneObjectTakesTheObjectsName) {
    auto box = Box("btn:start:title", canvas_, Qt::red, {100, 40}, {200, 150});
    auto* text = new QQuickItem(box.Item());
    text->setProperty("text", "Begin the crossing");

    const QJsonArray items = Parse(Platform::Scene::Inspector::Describe(*window_));
    int named = 0;
    for (const auto& item : items) {
        const QJsonObject entry = item.toObject();
        if (entry["objectName"].toString() != "btn:start:title") continue;
        ++named;
        if (entry.contains("text")) {
            EXPECT_EQ(entry["text"].toString(), "Begin the crossing");
        }
    }
    // The object itself, its swatch and its text; the layer that holds its children stays unnamed.
    EXPECT_EQ(named, 3);
}

TEST_F(Inspector, AnswersEachLineOnItsSocket) {
    QTemporaryDir folder;
    const QString path = folder.filePath("inspect");
    Platform::Scene::Inspector inspector(*window_, path);
    Item("Button_Login", window_->contentItem(), {0, 0, 100, 40});

    // The server answers from this thread's event loop, so the client waits by running it.
    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::ConnectedState; }, 5000));
    for (int round = 0; round < 2; ++round) {
        client.write("items\n");
        QByteArray line;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                line += client.readAll();
                return line.endsWith('\n');
            },
            5000))
            << "no answer";
        EXPECT_FALSE(Entry(Parse(line.toStdString()), "Button_Login").isEmpty());
    }
}

}  // namespace
