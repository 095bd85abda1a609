#include "Launcher/Panel/NewsPanel.h"

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/HomeSection.h"
#include "Launcher/Panel/SearchPanel.h"
#include "Launcher/Shared/Controls.h"
#include "Render/Utils/Json.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;

NewsPanel::NewsPanel(QQuickItem* parent) : Panel(parent) {}

NewsPanel::~NewsPanel() { CancelTasks(); }

QVariantList NewsPanel::Results() const {
    QVariantList list;
    for (LogRow* row : rows_) list << QVariant::fromValue<QObject*>(row);
    return list;
}

void NewsPanel::CreateContext() {
    ++generation_;
    for (LogRow* row : rows_) row->deleteLater();
    rows_.clear();
    searching_ = true;
    emit resultsChanged();
    Spawn(RunSearch(generation_, SearchPanel::SplitKeywords(Shared::StdTextOf(keywordInput_))), "the news search");
}

Core::Task<void> NewsPanel::RunSearch(int generation, std::vector<std::string> keywords) {
    bool answered = false;
    Core::ScopeExit done{[this, generation, &answered] {
        if (generation_ != generation) return;
        searching_ = false;
        searched_ = true;
        failed_ = !answered;
        emit resultsChanged();
    }};
    const Core::Json reply = co_await MobileRequest::FindArticleByKeyWords(std::move(keywords));
    answered = true;
    if (generation != generation_) co_return;
    const Core::Json& list = JSON::JArrayGet(reply, "data.findArticle.list");
    Core::Log::Info(JSON::Stringify(reply));
    Core::Log::Info("NewsPanel : " + std::to_string(list.size()));
    for (const auto& element : list) {
        rows_.push_back(new LogRow(Render::Structs::FromJson<ArticleContentData>(element), true, this));
    }
}

}  // namespace Launcher::Panel
