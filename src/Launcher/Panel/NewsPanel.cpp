#include "Launcher/Panel/NewsPanel.h"

#include "Core/Log.h"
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
    struct Done {
        NewsPanel* panel;
        int generation;
        bool answered = false;
        ~Done() {
            if (panel->generation_ != generation) return;
            panel->searching_ = false;
            panel->searched_ = true;
            panel->failed_ = !answered;
            emit panel->resultsChanged();
        }
    } done{this, generation};
    const Core::Json reply = co_await MobileRequest::FindArticleByKeyWords(std::move(keywords));
    done.answered = true;
    if (generation != generation_) co_return;
    const Core::Json& list = JSON::JArrayGet(reply, "data.findArticle.list");
    Core::Log::Info(JSON::Stringify(reply));
    Core::Log::Info("NewsPanel : " + std::to_string(list.size()));
    for (const auto& element : list) {
        rows_.push_back(new LogRow(Render::Structs::FromJson<ArticleContentData>(element), true, this));
    }
}

}  // namespace Launcher::Panel
