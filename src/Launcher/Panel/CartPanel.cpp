/*
 * Shows either the user's cart or the bought collection as rows, and runs purchase, removal,
 * download and clean-up on them. CreateContents starts each build: it discards the old rows,
 * raises generation_ and spawns RunBuild, which fills rows_ once the reply arrives. The selection
 * lives in the rows; UpdateHUD sums it into selected_ and total_ for the bill. Removal, purchase
 * and uninstalling call CreateContents when they are through, so the view is read afresh.
 */
#include "Launcher/Panel/CartPanel.h"

#include <filesystem>
#include <stdexcept>
#include <QCoreApplication>

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Controls.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

namespace fs = std::filesystem;
using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::PackageDownloads;
using Render::View::SignedInUser;
using Shared::Q;

namespace {

QString Usage(int64_t bytes) {
    // A negative size is shown as 0, which matters for the difference of two sizes in UpdateUsage.
    return QCoreApplication::translate("CartPanel", "USAGE : %1")
        .arg(Q(PackageDownloads::SizeSuffix(std::max<int64_t>(bytes, 0), 1)));
}

}  // namespace

CartPanel::CartPanel(QQuickItem* parent) : Panel(parent) {}

// The tasks end while this class's members still exist: the scope guards in their frames write
// loading_, removing_ and purchasing_, which are gone by the time the base destructor runs.
CartPanel::~CartPanel() { CancelTasks(); }

QString CartPanel::Keyword() const { return Shared::TextOf(keywordInput_); }

QVariantList CartPanel::Rows() const {
    QVariantList list;
    for (SearchContent* row : rows_) list << QVariant::fromValue<QObject*>(row);
    return list;
}

QVariantList CartPanel::RowsIn(const QString& section) const {
    QVariantList list;
    for (SearchContent* row : rows_) {
        if (row->Section() == section) list << QVariant::fromValue<QObject*>(row);
    }
    return list;
}

QVariantList CartPanel::InstalledRows() const { return RowsIn("installed"); }
QVariantList CartPanel::InstallableRows() const { return RowsIn("installable"); }

QString CartPanel::SelectedCount() const {
    return QCoreApplication::translate("CartPanel", "已選 %1 樣商品").arg(selected_);
}

// An exact match is enough: a balance of 5 covers a total of 5.
bool CartPanel::CanPurchase() const { return SignedInUser::UserBalance() - static_cast<float>(total_) >= 0; }

std::vector<SearchContent*> CartPanel::Selected() const {
    std::vector<SearchContent*> selected;
    for (SearchContent* row : rows_) {
        if (row->Selected()) selected.push_back(row);
    }
    return selected;
}

void CartPanel::OnShown() { CreateContents(); }

// Rebuilds even when the view stays the same, so choosing the current view again reloads it.
void CartPanel::SetShowBought(bool target) {
    SetShowBought_Restore(target);
    CreateContents();
}

// Changes the flag without a rebuild, so that Restore can decide for itself whether one is needed.
void CartPanel::SetShowBought_Restore(bool target) {
    if (showBought_ == target) return;
    showBought_ = target;
    emit viewChanged();
}

void CartPanel::Restore(const RestoreDetails& details) {
    // Compared before the next call overwrites showBought_; afterwards the two would be equal.
    const bool switched = showBought_ != details.showBought;
    SetShowBought_Restore(details.showBought);
    Shared::SetTextOf(keywordInput_, Q(details.keyword));
    // Selecting the cart's bar entry has already shown the panel and built the view it
    // had: the rows of that view would stand under the restored one's heading.
    if (switched && isVisible()) CreateContents();
}

void CartPanel::ClearRows() {
    // Deletion is deferred because a rebuild can be set off by a row's own downloaded signal,
    // while that row is still running its code.
    for (SearchContent* row : rows_) row->deleteLater();
    rows_.clear();
}

void CartPanel::CreateContents() {
    // A reply for an earlier build, or for the other view, is dropped with that build.
    ++generation_;
    ClearRows();
    loading_ = true;
    loaded_ = false;
    otherShown_ = false;
    // With the rows gone this resets the count and the total to 0, so the bill does not keep the
    // old selection.
    UpdateHUD();
    emit rowsChanged();
    // The task runs at once up to its first real wait, so the flags and the generation must be set
    // before this line.
    Spawn(RunBuild(generation_, showBought_), "building the cart");
}

Core::Task<void> CartPanel::RunBuild(int generation, bool collection) {
    // Runs on success, on an error and on cancellation. An overtaken build leaves loading_ alone:
    // if build 4 starts while build 3 waits, the guard of 3 sees generation_ 4 and does nothing.
    Core::ScopeExit done{[this, generation] {
        if (generation_ != generation) return;
        loading_ = false;
        emit rowsChanged();
    }};
    Core::Json reply;
    if (collection) {
        reply = co_await MobileRequest::FindStoreOrder(SignedInUser::UserUuid(), 1);
    } else {
        reply = co_await MobileRequest::FindCartStore(SignedInUser::UserUuid(), 0);
    }
    // Must follow the wait directly: a newer build may have started meanwhile, and adding rows
    // here would mix two lists.
    if (generation != generation_) co_return;
    const Core::Json& list =
        JSON::JArrayGet(reply, collection ? "data.findStoreOrder.list" : "data.findCartStore.list");
    for (const auto& element : list) {
        const Core::Json& store = JSON::JObjectGet(element, "store");
        // This is the uuid of the cart or order record, read beside "store" and not inside it.
        // Removal and checkout send it; a missing or non-text one becomes empty.
        const Core::Json* uuid = JSON::Get(element, "uuid");
        StoreEntry entry = StoreEntry::FromJson(store);
        entry.StoreTags.clear();
        entry.Stats = {};
        auto* row = new SearchContent(std::move(entry), this, uuid && uuid->is_string() ? uuid->get<std::string>() : "",
                                      true, this);
        // Cart rows are not placed; the installed and installable sections are assigned for the
        // collection alone.
        if (collection) Place(row);
        // A finished download moves the row to the installed games.
        connect(row, &SearchContent::downloaded, this, [this] { CreateContents(); });
        rows_.push_back(row);
        row->Start();
    }
    // Reached only when the whole list has been read. An error leaves loaded_ false, which blocks
    // the clean-up of other packages.
    loaded_ = true;
    UpdateUsage();
    UpdateHUD();
}

void CartPanel::Place(SearchContent* row) {
    // Checking the full package also deletes a trial that it has replaced.
    if (PackageDownloads::CheckInstalled(row->Store().StoreId())) {
        row->SetSection("installed");
        row->ShowPlayBtn();
    } else {
        row->SetSection("installable");
        row->ShowSaveBtn();
    }
}

// Splits the installed size into the user's part and the rest: with 500 bytes in all and 300 under
// the installed rows, the other usage is 200 and is shown. The cart view shows zero for both. It
// depends on Place having set the sections.
void CartPanel::UpdateUsage() {
    if (!showBought_) {
        installedUsage_ = otherUsage_ = Usage(0);
        otherShown_ = false;
        return;
    }
    std::vector<int64_t> mine;
    for (SearchContent* row : rows_) {
        if (row->Section() == "installed") mine.push_back(row->Store().StoreId());
    }
    const int64_t all = PackageDownloads::GetAllInstalledABSize();
    const int64_t own = PackageDownloads::GetInstalledABSize_UnderThisPlayer(mine);
    installedUsage_ = Usage(own);
    otherUsage_ = Usage(all - own);
    otherShown_ = all - own > 0;
}

// Counts from zero each time instead of adjusting, so it can be called after any change to the
// rows or their selection.
void CartPanel::UpdateHUD() {
    selected_ = 0;
    total_ = 0;
    for (SearchContent* row : Selected()) {
        ++selected_;
        total_ += row->Price();
    }
    if (selected_ > 0) {
        Core::Log::Info("Balance " + std::to_string(SignedInUser::UserBalance()) + ", total " + std::to_string(total_));
    }
    emit billChanged();
}

void CartPanel::InstallSelected() {
    for (SearchContent* row : Selected()) {
        // Rows in other sections are passed over, so a mixed selection downloads just what is not
        // installed.
        if (row->Section() == "installable") row->StartDownloadAB();
    }
}

void CartPanel::UnistallStore() {
    std::error_code error;
    for (SearchContent* row : Selected()) {
        if (row->Section() != "installed") continue;
        const int id = row->Store().StoreId();
        PackageDownloads::RemoveInstalledStoreID(std::to_string(id));
        const fs::path file = PackageDownloads::PackageFolder() / PackageDownloads::PackageFileName(id, false);
        // The existence test comes first because remove also returns false for a file that is not
        // there, which would read as a failure.
        if (fs::exists(file, error) && !fs::remove(file, error)) {
            Core::Log::Error("the package " + file.filename().string() + " cannot be deleted: " + error.message());
            // The first failed deletion ends the loop, leaving the remaining selected packages in
            // place; the rebuild below still runs.
            break;
        }
        row->ShowSaveBtn();
    }
    CreateContents();
}

void CartPanel::UnistallTrialAndContentsNotUnderThisPlayer() {
    // Only a collection that has loaded says which packages are the user's; anywhere
    // else every package would look like another's.
    if (!showBought_ || !loaded_ || loading_) {
        Core::Log::Warning("the clean-up waits for the collection to load");
        return;
    }
    std::vector<std::string> mine;
    for (SearchContent* row : rows_) {
        // Packages of collection rows that are not in the installed section do not count as the
        // user's here, so their files can be deleted unless a download is running.
        if (row->Section() == "installed") mine.push_back(std::to_string(row->Store().StoreId()));
    }
    const fs::path folder = PackageDownloads::PackageFolder();
    std::error_code error;
    std::vector<fs::path> packages;
    // The paths are collected first and deleted later, because changing a directory while
    // iterating over it leaves unspecified what the iterator sees. A folder that cannot be opened
    // gives an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".ab") packages.push_back(it->path());
    }
    for (const auto& file : packages) {
        const std::string name = file.filename().string();
        // The id is the name up to its first dot: "12.ab" gives "12", which is compared as text
        // with the ids above.
        const std::string id = name.substr(0, name.find('.'));
        // A file that is still being downloaded is kept, whoever it belongs to.
        const bool running = PackageDownloads::GetDownloadRequest(name).has_value();
        if (running || std::find(mine.begin(), mine.end(), id) != mine.end()) {
            Core::Log::Info("Should not delete " + name);
            continue;
        }
        Core::Log::Info("Should delete " + name);
        PackageDownloads::RemoveInstalledStoreID(id);
        // A false result without an error means the file had already gone, so the loop carries on.
        if (!fs::remove(file, error) && error) {
            Core::Log::Error("the package " + name + " cannot be deleted: " + error.message());
            break;
        }
    }
    CreateContents();
}

void CartPanel::DelCartStore() {
    if (removing_) return;
    std::vector<std::string> uuids;
    // The uuids are copied out because the rows may be replaced while the requests are under way.
    for (SearchContent* row : Selected()) uuids.push_back(row->Uuid());
    if (uuids.empty()) return;
    SpawnReported(RunDelCart(std::move(uuids)), "removing from the cart",
                  [this](const QString& words) { ShowInfoPopUp(words); });
}

Core::Task<void> CartPanel::RunDelCart(std::vector<std::string> uuids) {
    removing_ = true;
    // Clears the flag even when a request throws or the task is cancelled; otherwise no later
    // removal could start.
    Core::ScopeExit done{[this] { removing_ = false; }};
    // The requests go one after another, and an exception from one ends the loop before the rest
    // are sent.
    for (const auto& uuid : uuids) {
        const Core::Json reply = co_await MobileRequest::DelCartStore(uuid);
        Core::Log::Debug([&] { return JSON::Stringify(reply); });
        ShowInfoPopUp(QCoreApplication::translate("CartPanel", "Delete from cart Success"));
    }
    CreateContents();
}

void CartPanel::AddCartCheckOut() {
    // A second tap while the purchase is under way would buy twice.
    if (purchasing_) return;
    std::vector<std::string> uuids;
    for (SearchContent* row : Selected()) uuids.push_back(row->Uuid());
    if (uuids.empty()) return;
    Spawn(RunCheckOut(std::move(uuids)), "the purchase");
}

Core::Task<void> CartPanel::RunCheckOut(std::vector<std::string> uuids) {
    // Set before the first wait, so the flag is already up when AddCartCheckOut returns and a
    // second tap finds it.
    purchasing_ = true;
    emit billChanged();
    // The guard lasts until the task ends, so the purchase counts as under way through the balance
    // read too, and each way out announces the change.
    Core::ScopeExit done{[this] {
        purchasing_ = false;
        emit billChanged();
    }};
    bool ordered = false;
    try {
        const Core::Json reply = co_await MobileRequest::AddCartCheckOut(std::move(uuids));
        Core::Log::Debug([&] { return JSON::Stringify(reply); });
        // Only an order is a purchase: a reply without one bought nothing.
        const Core::Json* order = JSON::Get(reply, "data.addCartCheckout.uuid");
        // The uuid must be a non-empty text; a missing, null or empty one leaves ordered false.
        ordered = order && order->is_string() && !order->get<std::string>().empty();
    } catch (...) {
        Core::Log::Error("the purchase failed: " + Shared::ErrorMessage(std::current_exception()));
        // The failure is shown here because this task is spawned without a message callback,
        // unlike the removal.
        ShowInfoPopUp(Shared::FailureText(std::current_exception()));
        co_return;
    }
    if (!ordered) {
        ShowInfoPopUp(QCoreApplication::translate("CartPanel", "The purchase was not completed."));
        co_return;
    }
    Core::Log::Info("Purchase Success");
    // The balance fell by the total; the bill and the other screens show it from here on.
    co_await Shared::ReadBalanceAgain();
    // Comes after the balance has been read, so the rebuilt bill is worked out against the new
    // balance.
    CreateContents();
}

void CartPanel::OpenAddCredit() {
    // The add-credit panel opens itself: it loads its plans and methods as it does so.
    if (Manager() && Manager()->AddCreditPanel()) QMetaObject::invokeMethod(Manager()->AddCreditPanel(), "OpenPanel");
}

void CartPanel::ShowInfoPopUp(const QString& message) {
    // A later message replaces the earlier one, so removing several items still leaves a single
    // pop-up.
    infoMessage_ = message;
    infoPopup_ = true;
    emit overlayChanged();
}

void CartPanel::HideBlockBase() {
    // Only the flag is lowered; the text stays until the next message overwrites it.
    infoPopup_ = false;
    emit overlayChanged();
}

}  // namespace Launcher::Panel
