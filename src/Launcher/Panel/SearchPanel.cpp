#include "Launcher/Panel/SearchPanel.h"

#include <set>

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Shared/Controls.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;

SearchPanel::SearchPanel(QQuickItem* parent) : Panel(parent) {}

SearchPanel::~SearchPanel() { CancelTasks(); }

QVariantList SearchPanel::Results() const {
    QVariantList list;
    for (SearchContent* row : rows_) list << QVariant::fromValue<QObject*>(row);
    return list;
}

QString SearchPanel::Keyword() const { return Shared::TextOf(keywordInput_); }

void SearchPanel::SetKeyword(const QString& keyword) { Shared::SetTextOf(keywordInput_, keyword); }

std::vector<std::string> SearchPanel::SplitKeywords(const std::string& text) {
    std::vector<std::string> keywords(1);
    for (char c : text) {
        if (c == ' ') {
            keywords.emplace_back();
        } else {
            keywords.back() += c;
        }
    }
    return keywords;
}

void SearchPanel::Restore(const RestoreDetails& details) { SetKeyword(Shared::Q(details.keyword)); }

void SearchPanel::OnShown() {
    if (rows_.empty()) return;
    for (SearchContent* row : rows_) row->PackagesChanged();
    RefreshStoreStatus();
}

void SearchPanel::ClearRows() {
    for (SearchContent* row : rows_) row->deleteLater();
    rows_.clear();
}

void SearchPanel::CreateContext() {
    // A reply for an earlier search is dropped with that search.
    ++generation_;
    ClearRows();
    searching_ = true;
    emit resultsChanged();
    Spawn(RunSearch(generation_, SplitKeywords(Keyword().toStdString())), "the search");
}

Core::Task<void> SearchPanel::RunSearch(int generation, std::vector<std::string> keywords) {
    bool answered = false;
    Core::ScopeExit done{[this, generation, &answered] {
        if (generation_ != generation) return;
        searching_ = false;
        searched_ = true;
        failed_ = !answered;
        emit resultsChanged();
    }};
    const Core::Json reply = co_await MobileRequest::FindStoreByKeywords(std::move(keywords));
    answered = true;
    if (generation != generation_) co_return;
    Core::Log::Info(JSON::Stringify(reply));
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStore.list");
    Core::Log::Info("SearchPanel : " + std::to_string(list.size()));
    for (const auto& element : list) {
        auto* row = new SearchContent(StoreEntry::FromJson(element), this, "", false, this);
        // Not owned and not in the cart until the lookups below say otherwise.
        row->ShowCartBtn();
        rows_.push_back(row);
        row->Start();
    }
    emit resultsChanged();

    co_await MarkOwned(generation);
    if (generation != generation_) co_return;
    const Core::Json cart = co_await MobileRequest::FindCartStore(CommonUtilities::UserUuid(), 0);
    if (generation != generation_) co_return;
    for (const auto& element : JSON::JArrayGet(cart, "data.findCartStore.list")) {
        const int id = JSON::IntGet(element, "store_id");
        for (SearchContent* row : rows_) {
            if (row->Store().StoreId() == id) row->ShowGotoCartBtn();
        }
    }
}

void SearchPanel::RefreshStoreStatus() { Spawn(MarkOwned(generation_), "marking the owned games"); }

Core::Task<void> SearchPanel::MarkOwned(int generation) {
    const Core::Json reply = co_await MobileRequest::FindStoreOrder(CommonUtilities::UserUuid(), 1);
    if (generation != generation_) co_return;
    std::set<int> owned;
    for (const auto& order : JSON::JArrayGet(reply, "data.findStoreOrder.list")) {
        const int id = JSON::IntGet(order, "store_id");
        Core::Log::Info("Bought" + std::to_string(id));
        owned.insert(id);
    }
    for (SearchContent* row : rows_) {
        if (owned.contains(row->Store().StoreId())) {
            row->ShowPlayOrInstallBtn();
        } else if (row->Action() == "play" || row->Action() == "save") {
            // Owned by whoever asked before, not by this user: it can be bought again.
            row->ShowCartBtn();
        }
    }
}

}  // namespace Launcher::Panel
