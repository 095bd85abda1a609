/*
 * Turns a keyword search for news into an article request and its reply into rows: Find passes the
 * keywords on, and Fill reads the array at data.findArticle.list and adds one LogRow per element.
 */
#include "Launcher/Panel/NewsPanel.h"

#include "Core/Log.h"
#include "Launcher/Panel/HomeSection.h"
#include "Render/Utils/Json.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;

NewsPanel::NewsPanel(QQuickItem* parent) : KeywordSearchPanel("the news search", parent) {}

std::vector<LogRow*> NewsPanel::Rows() const { return RowsAs<LogRow>(); }

Core::Task<Core::Json> NewsPanel::Find(std::vector<std::string> keywords) {
    return MobileRequest::FindArticleByKeyWords(std::move(keywords));
}

Core::Task<void> NewsPanel::Fill(Core::Json reply) {
    const Core::Json& list = JSON::JArrayGet(reply, "data.findArticle.list");
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    Core::Log::Info("NewsPanel : " + std::to_string(list.size()));
    for (const auto& element : list) {
        AddRow(new LogRow(Render::Structs::FromJson<ArticleContentData>(element), true, this));
    }
    // Nothing in the body awaits, so the rows are added without suspending; this statement makes
    // the function a coroutine.
    co_return;
}

}  // namespace Launcher::Panel
