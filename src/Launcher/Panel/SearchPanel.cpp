/*
 * Builds one row per store found and then corrects each row's button from the user's orders and
 * cart. Rows appear at once with the cart button, and the two lookups follow one after the other.
 * Each wait is followed by a check of the generation taken at the start, so a reply that belongs
 * to an older search does not touch the rows of a newer one.
 */
#include "Launcher/Panel/SearchPanel.h"

#include <set>

#include "Core/Log.h"
#include "Launcher/Panel/SearchContent.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;

SearchPanel::SearchPanel(QQuickItem* parent) : KeywordSearchPanel("the search", parent) {}

std::vector<SearchContent*> SearchPanel::Rows() const { return RowsAs<SearchContent>(); }

// Puts back only the keyword; no search is started here.
void SearchPanel::Restore(const RestoreDetails& details) { SetKeyword(Shared::Q(details.keyword)); }

// Local packages are read again at once, while ownership needs a request. Without rows there is
// nothing to mark, so none is sent.
void SearchPanel::OnShown() {
    const auto rows = Rows();
    if (rows.empty()) return;
    for (SearchContent* row : rows) row->PackagesChanged();
    RefreshStoreStatus();
}

Core::Task<Core::Json> SearchPanel::Find(std::vector<std::string> keywords) {
    return MobileRequest::FindStoreByKeywords(std::move(keywords));
}

Core::Task<void> SearchPanel::Fill(Core::Json reply) {
    const int generation = Generation();
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStore.list");
    Core::Log::Info("SearchPanel : " + std::to_string(list.size()));
    for (const auto& element : list) {
        auto* row = new SearchContent(StoreEntry::FromJson(element), this, "", false, this);
        // Not owned and not in the cart until the lookups below say otherwise.
        row->ShowCartBtn();
        AddRow(row);
        row->Start();
    }
    emit resultsChanged();

    // Orders come before the cart, so a store found in both ends with the way to the cart, because
    // the later pass overwrites the button.
    co_await MarkOwned(generation);
    if (!Latest(generation)) co_return;
    const Core::Json cart = co_await MobileRequest::FindCartStore(SignedInUser::UserUuid(), 0);
    if (!Latest(generation)) co_return;
    for (const auto& element : JSON::JArrayGet(cart, "data.findCartStore.list")) {
        const int id = JSON::IntGet(element, "store_id");
        for (SearchContent* row : Rows()) {
            if (row->Store().StoreId() == id) row->ShowGotoCartBtn();
        }
    }
}

void SearchPanel::RefreshStoreStatus() { Spawn(MarkOwned(Generation()), "marking the owned games"); }

Core::Task<void> SearchPanel::MarkOwned(int generation) {
    const Core::Json reply = co_await MobileRequest::FindStoreOrder(SignedInUser::UserUuid(), 1);
    if (!Latest(generation)) co_return;
    // A set, so several orders for one store count once.
    std::set<int> owned;
    for (const auto& order : JSON::JArrayGet(reply, "data.findStoreOrder.list")) {
        const int id = JSON::IntGet(order, "store_id");
        Core::Log::Info("Bought" + std::to_string(id));
        owned.insert(id);
    }
    // With orders for stores 5 and 9, row 5 gets play or download, and a row 7 showing "save" goes
    // back to "cart". A row 8 showing "gotoCart" is left alone, so refreshing ownership does not
    // lose the cart marks.
    for (SearchContent* row : Rows()) {
        if (owned.contains(row->Store().StoreId())) {
            row->ShowPlayOrInstallBtn();
        } else if (row->Action() == "play" || row->Action() == "save") {
            // Owned by whoever asked before, not by this user: it can be bought again.
            row->ShowCartBtn();
        }
    }
}

}  // namespace Launcher::Panel
