// Keys as an input method sends them: Enter that confirms a composition is not a submit.
#include <QInputMethodEvent>

#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Panel/SearchPanel.h"
#include "StoreFixture.h"

namespace LauncherTests {
namespace {

using Keyboard = Shop;

TEST_F(Keyboard, EnterWhileComposingConfirmsTheWordsAndOnlyTheNextOneSearches) {
    SignedIn(0);
    Click("Bar_Search");
    auto* search = FindAs<::Launcher::Panel::SearchPanel>("SearchPanel");
    QQuickItem* input = Find("InputField_SearchKeyword")->property("input").value<QQuickItem*>();
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();

    // A phonetic composition under way: Enter belongs to the input method.
    QInputMethodEvent composing(QStringLiteral("ㄧㄝˋ ㄕˋ"), {});
    QCoreApplication::sendEvent(input, &composing);
    ASSERT_TRUE(input->property("inputMethodComposing").toBool());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(search->property("searched").toBool()) << "a search started while composing";

    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("夜市"));
    QCoreApplication::sendEvent(input, &committed);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    Settle();
    ASSERT_TRUE(search->property("searched").toBool());
    ASSERT_EQ(search->Rows().size(), 1u);
    EXPECT_EQ(search->Rows().front()->StoreIdOf(), 7);
}

}  // namespace
}  // namespace LauncherTests
