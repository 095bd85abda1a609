/*
 * Translates the scenes' English texts from a table built into the program. SceneTexts installs
 * itself as a Qt translator, so text lookups in QML and C++ reach translate, which reads the
 * launcher's current language and passes it to Translate. When a language is applied, the engine
 * is told to evaluate its translated bindings again. A text without a translation comes back as a
 * null string, which lets Qt fall back to the source text.
 */
#include "Launcher/Panel/SceneTexts.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <string_view>
#include <unordered_map>

#include "Storefront/Language.h"

namespace Launcher::Panel {

namespace {

using Table = std::unordered_map<std::string_view, const char*>;

// Traditional Chinese, as a reader in Taiwan writes it.
const Table& TraditionalChinese() {
    // The keys must equal the source texts character for character, punctuation included: "Buy"
    // and "Buy for %1" are separate entries. A %1 has to stay in the translation, because the
    // value is filled in after the lookup. If a key is listed twice, the map keeps one entry. The
    // string views are valid throughout, as they point at literals.
    static const Table table = {
        {"Add credit", "儲值"},
        {"Add to cart", "加入購物車"},
        {"Add to wish list", "加入願望清單"},
        {"After purchase", "購買後餘額"},
        {"Back", "返回"},
        {"Balance %1", "餘額 %1"},
        {"Buy for %1", "以 %1 購買"},
        {"Buy", "購買"},
        {"Cancel", "取消"},
        {"Cart", "購物車"},
        {"Change password", "變更密碼"},
        {"Choose an amount first.", "請先選擇儲值金額。"},
        {"Choose an amount", "選擇儲值金額"},
        {"Close", "關閉"},
        {"Collection", "收藏"},
        {"Comment", "評論"},
        {"Comments", "評論"},
        {"Copy user ID", "複製使用者 ID"},
        {"Cost", "花費"},
        {"Country", "國家或地區"},
        {"Deposit history", "儲值紀錄"},
        {"Download", "下載"},
        {"Edit your comment", "修改你的評論"},
        {"Forgot password?", "忘記密碼？"},
        {"Hide password", "隱藏密碼"},
        {"Home", "首頁"},
        {"In cart", "已在購物車"},
        {"Install selected", "安裝所選項目"},
        {"Installed", "已安裝"},
        {"Keywords", "關鍵字"},
        {"Language", "語言"},
        {"Languages", "語言"},
        {"Languages: %1", "語言：%1"},
        {"Leave a comment", "留下評論"},
        {"Loading", "載入中"},
        {"Log out", "登出"},
        {"Menu", "選單"},
        {"News", "消息"},
        {"Next", "下一張"},
        {"Nickname", "暱稱"},
        {"No comments yet.", "還沒有評論。"},
        {"No games match these words.", "沒有符合這些字詞的遊戲。"},
        {"No news matches these words.", "沒有符合這些字詞的消息。"},
        {"No top-up amounts are offered right now.", "目前沒有可選的儲值金額。"},
        {"No way to pay is offered right now.", "目前沒有可用的付款方式。"},
        {"Not now", "稍後再說"},
        {"Nothing here yet.", "這裡還沒有內容。"},
        {"OK", "確定"},
        {"Other games on this device: %1", "此裝置上的其他遊戲：%1"},
        {"Pay with", "付款方式"},
        {"Payment", "付款"},
        {"Play trial", "遊玩試玩版"},
        {"Play", "開始遊玩"},
        {"Previous", "上一張"},
        {"Price", "價格"},
        {"Privacy", "隱私權政策"},
        {"Profile", "個人資料"},
        {"Rating %1", "好評率 %1"},
        {"Reader", "讀者"},
        {"Ready to install", "可安裝"},
        {"Remove from cart", "從購物車移除"},
        {"Remove from wish list", "從願望清單移除"},
        {"Remove other games' files", "移除其他遊戲的檔案"},
        {"Remove selected from cart", "從購物車移除所選項目"},
        {"Reset password", "重設密碼"},
        {"Save", "儲存"},
        {"Screenshot", "截圖"},
        {"Search %1", "搜尋 %1"},
        {"Search the store's news.", "搜尋商店的消息。"},
        {"Search", "搜尋"},
        {"Select", "選取"},
        {"Selected", "已選取"},
        {"Send", "送出"},
        {"Show password", "顯示密碼"},
        {"Terms", "服務條款"},
        {"The store's front page is on its way.", "商店首頁載入中。"},
        {"The store cannot be reached. Try again in a moment.", "目前無法連上商店，請稍後再試。"},
        {"Thumb down", "倒讚"},
        {"Thumb up", "按讚"},
        {"Trial", "試玩版"},
        {"Type a few words and press Enter.", "輸入幾個字詞，再按 Enter。"},
        {"Type the address of your account. We will mail you a link to choose a new password.",
         "輸入你帳號的電子郵件地址，我們會寄給你設定新密碼的連結。"},
        {"Type the password again", "再次輸入密碼"},
        {"Uninstall selected", "解除安裝所選項目"},
        {"You have no games yet.", "你還沒有遊戲。"},
        {"Your balance", "你的餘額"},
        {"Your cart is empty.", "購物車是空的。"},
        {"Your comment", "你的評論"},
    };
    return table;
}

const Table* TableOf(const std::string& language) {
    // Three codes share the one table. The comparison is exact, so "zh_TW" would not match; a
    // language without a table yields null, and its scenes keep the English text.
    if (language == "zh_tw" || language == "zh_hk" || language == "zh_hant") return &TraditionalChinese();
    return nullptr;
}

}  // namespace

// The engine is the QObject parent, so it deletes this translator if nothing else has done so
// before.
SceneTexts::SceneTexts(QQmlEngine& engine) : QTranslator(&engine) {
    QCoreApplication::installTranslator(this);
    // Installing the translator does not by itself refresh texts already shown after a later
    // language change; retranslate does. The family is ignored, so a language applied for another
    // family also refreshes this engine.
    applied_ = Render::View::LauncherLanguages::LanguageApplied().Connect(
        [&engine](Render::View::LauncherFamily) { engine.retranslate(); });
}

SceneTexts::~SceneTexts() { QCoreApplication::removeTranslator(this); }

QString SceneTexts::Translate(const std::string& language, const char* sourceText) {
    const Table* table = TableOf(language);
    // The null check must come before find, which would build a string_view from the pointer.
    if (!table || !sourceText) return {};
    const auto found = table->find(sourceText);
    // For zh_tw "Cart" gives "購物車"; a text not in the table gives a null QString, not an error.
    return found == table->end() ? QString() : QString::fromUtf8(found->second);
}

// Context, disambiguation and plural count are ignored, so one source text has the same
// translation in each scene. The language is read at each call, so nothing here needs updating
// when it changes.
QString SceneTexts::translate(const char*, const char* sourceText, const char*, int) const {
    return Translate(Render::View::LauncherLanguages::GetLang(), sourceText);
}

}  // namespace Launcher::Panel
