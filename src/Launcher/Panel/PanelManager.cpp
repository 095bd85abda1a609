/*
 * Switches the launcher's panels and remembers the way to the current one. A bar entry goes
 * through SelectBtn to ShowPanel, which hides the other panels, updates the trail in footSteps_
 * and stores the last panel's name. SaveFootSteps writes the trail out, TakeSavedTrail reads and
 * deletes it, and Replay shows its panels through ShowPanel, which rebuilds the trail on the way.
 * The registry panels_ is filled in componentComplete, so a lookup by name finds nothing before
 * that.
 */
#include "Launcher/Panel/PanelManager.h"

#include <algorithm>
#include <utility>

#include "Core/Log.h"
#include "Launcher/Shared/Held.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/Language.h"

namespace Launcher::Panel {

namespace {

constexpr const char* kLastPanel = "PanelManager.lastPanel";
constexpr const char* kStoreDetail = "PanelManager.lastPanel.StoreDetail";
constexpr const char* kSearchDetail = "PanelManager.lastPanel.SearchDetail";
constexpr const char* kShowBought = "PanelManager.lastPanel.CartDetail.ShowBought";
constexpr const char* kFootSteps = "FootSteps";
constexpr const char* kRestoreView = "Platform.restore-view";
constexpr const char* kPreviousScene = "PreviousSceneForRender";

Platform::Storage::Stores* StoresOrWarn() {
    auto* stores = Platform::Storage::Stores::Current();
    if (!stores) Core::Log::Warning("the launcher's navigation is not kept: the program's stores are not made");
    return stores;
}

// Walks the item tree depth first and adds an entry before its descendants, so entries are found
// in child order even when layout items are nested around them.
void CollectBaps(QQuickItem* item, std::vector<BtnAndPanel*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* bap = qobject_cast<BtnAndPanel*>(child)) out.push_back(bap);
        CollectBaps(child, out);
    }
}

}  // namespace

void BtnAndPanel::SetSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    emit selectedChanged();
}

std::vector<BtnAndPanel*> HUD_Bottom::BAPs() const {
    std::vector<BtnAndPanel*> baps;
    CollectBaps(const_cast<HUD_Bottom*>(this), baps);
    return baps;
}

BtnAndPanel* HUD_Bottom::EntryFor(const Panel* panel) const {
    // Without this check a null panel would match the first entry that has no target.
    if (!panel) return nullptr;
    for (BtnAndPanel* entry : BAPs()) {
        if (entry->TargetPanel() == panel) return entry;
    }
    return nullptr;
}

void HUD_Bottom::SelectBtn(BtnAndPanel* bap) {
    for (BtnAndPanel* entry : BAPs()) {
        if (entry != bap) {
            entry->SetSelected(false);
            continue;
        }
        entry->SetSelected(true);
        Panel* target = entry->TargetPanel();
        // Showing the panel that already ends the trail would restart the trail, since its depth
        // is not greater than its own. The visibility check prevents that when the current entry
        // is tapped again.
        if (target && !target->isVisible() && manager_) manager_->ShowPanel(target);
    }
}

PanelManager::PanelManager(QQuickItem* parent) : QQuickItem(parent) {}

PanelManager::~PanelManager() { Shared::Held<PanelManager>::Release(this); }

PanelManager* PanelManager::Singleton() { return Shared::Held<PanelManager>::Get(); }

void PanelManager::componentComplete() {
    QQuickItem::componentComplete();
    // The pointers are copied once, after QML has set the properties, so a panel assigned later
    // would not be in the registry. Unset panels stay as null entries, which each loop over
    // panels_ has to skip.
    panels_ = {loginPanel_,  resetPasswordPanel_, signUpPanel_, homePanel_,    storePanel_,
               searchPanel_, newsPanel_,          cartPanel_,   profilePanel_, addCreditPanel_};
    for (Panel* panel : panels_) {
        if (panel) panel->SetManager(this);
    }
    if (botHUD_) botHUD_->setProperty("manager", QVariant::fromValue(this));
    // A language applied for this family shows its open panels again in it.
    languageApplied_ = Render::View::LauncherLanguages::LanguageApplied().Connect([this](auto family) {
        if (family != Render::View::LauncherFamily::Panel) return;
        for (Panel* panel : panels_) {
            if (panel) panel->ShowAgain();
        }
    });
    // The manager completed last is the one reached by class.
    Shared::Held<PanelManager>::Take(this);
    if (auto* stores = StoresOrWarn()) stores->preferences.SetString(kPreviousScene, kLauncherSceneName);
    if (auto* stage = Platform::Scene::Stage::Current()) {
        // The launcher scene also loads as the program starts, when a trail left by a game
        // that the program quit in waits for the sign-in; only a return drops it.
        sceneLoaded_ = stage->Scenes().SceneLoaded().Connect([this](Platform::Scene::Scene& scene) {
            // On the first load of the launcher scene the flag is false and the trail stays
            // stored. A game scene sets it, so the next launcher load takes the trail, ignores the
            // result and clears the flag again.
            if (scene.Name() != kLauncherSceneName) {
                launcherLeft_ = true;
            } else if (std::exchange(launcherLeft_, false)) {
                TakeSavedTrail();
            }
        });
    }
}

Panel* PanelManager::PanelNamed(std::string_view name) const {
    for (Panel* panel : panels_) {
        if (panel && panel->Name() == name) return panel;
    }
    return nullptr;
}

std::vector<std::string> PanelManager::FootSteps() const {
    std::vector<std::string> names;
    for (const auto& panel : footSteps_) {
        // An entry whose panel has been destroyed reads as null and is left out.
        if (panel) names.push_back(panel->Name());
    }
    return names;
}

QString PanelManager::CurrentPanel() const {
    for (Panel* panel : panels_) {
        if (panel && panel->isVisible()) return panel->objectName();
    }
    return {};
}

void PanelManager::SetBarShown(Panel* panel) {
    if (botHUD_ && panel) botHUD_->setVisible(panel->ShowBotHUD());
}

void PanelManager::ShowPanel(Panel* targetPanel) {
    auto* stores = StoresOrWarn();
    if (stores && targetPanel) stores->preferences.SetString(kLastPanel, targetPanel->Name());
    const QString before = CurrentPanel();
    for (Panel* panel : panels_) {
        if (!panel) continue;
        if (panel != targetPanel) {
            panel->Hide();
            continue;
        }
        // Depths strictly increase along the trail: a panel no deeper than its end starts a new one.
        footSteps_.erase(std::remove(footSteps_.begin(), footSteps_.end(), nullptr), footSteps_.end());
        // Null entries had to go first, as back() is dereferenced here. Showing panels of depth 0,
        // 1 and 2 in turn gives a trail of three; showing one of depth 1 next leaves that one
        // alone.
        if (footSteps_.empty() || panel->PanelDepth() > footSteps_.back()->PanelDepth()) {
            footSteps_.push_back(panel);
        } else {
            footSteps_.clear();
            footSteps_.push_back(panel);
            if (stores) {
                // The stored store id and keyword belong to the trail just dropped, and would
                // otherwise be replayed with the new one.
                stores->preferences.DeleteKey(kStoreDetail);
                stores->preferences.DeleteKey(kSearchDetail);
            }
        }
        panel->Show();
        SetBarShown(panel);
    }
    if (CurrentPanel() != before) emit currentPanelChanged();
}

void PanelManager::SaveFootSteps() {
    if (auto* stores = StoresOrWarn()) {
        // The trail goes to the checked store, while the last panel and the store and search
        // details are in the preferences, so both are saved.
        stores->checked.SetStringList(kFootSteps, FootSteps());
        stores->checked.Save();
        stores->preferences.Save();
    }
}

std::optional<PanelManager::SavedTrail> PanelManager::TakeSavedTrail() {
    auto* stores = StoresOrWarn();
    if (!stores) return std::nullopt;
    auto& plain = stores->preferences;
    auto& checked = stores->checked;
    // Missing keys give an empty keyword, store id 0 and false for both flags.
    SavedTrail trail;
    trail.names = checked.GetStringList(kFootSteps);
    trail.details.storeId = plain.GetInt(kStoreDetail, 0);
    trail.details.keyword = plain.GetString(kSearchDetail, "");
    trail.details.showBought = checked.GetInt(kShowBought, 0) == 1;
    trail.fromGame = plain.GetInt(kRestoreView, 0) == 1;
    // Read once: a trail left stored would be replayed again by a later sign-in or start.
    checked.DeleteKey(kFootSteps);
    checked.DeleteKey(kShowBought);
    plain.DeleteKey(kStoreDetail);
    plain.DeleteKey(kSearchDetail);
    plain.DeleteKey(kRestoreView);
    checked.Save();
    plain.Save();
    return trail;
}

bool PanelManager::RestoreToLastPanel() { return Replay(TakeSavedTrail()); }

bool PanelManager::Replay(const std::optional<SavedTrail>& trail) {
    if (!trail) return false;
    const auto& details = trail->details;
    std::string joined;
    for (const auto& name : trail->names) joined += (joined.empty() ? "" : ",") + name;
    Core::Log::Info(joined + "|" + std::to_string(details.storeId) + "|" + details.keyword);
    if (trail->names.empty()) return false;
    Core::Log::Info("Should restore");

    for (const auto& name : trail->names) {
        Core::Log::Info(name);
        Panel* panel = PanelNamed(name);
        for (Panel* other : panels_) {
            if (other && other != panel) other->Hide();
        }
        // A name that matches no registered panel is skipped, and the replay goes on with the
        // next.
        if (!panel) continue;
        if ((name == "HomePanel" || name == "SearchPanel" || name == "CartPanel") && botHUD_) {
            if (BtnAndPanel* entry = botHUD_->EntryFor(panel)) botHUD_->SelectBtn(entry);
        }
        if (panel == storePanel_ || panel == searchPanel_ || panel == cartPanel_) {
            RestoreDetails shown = details;
            // Read before ShowPanel below appends this panel: when the store page is replayed
            // after the home panel, the trail still ends with the home panel, which becomes the
            // back target.
            shown.backTarget = footSteps_.empty() ? nullptr : footSteps_.back().data();
            panel->Restore(shown);
        }
        ShowPanel(panel);
        SetBarShown(panel);
    }
    return true;
}

bool PanelManager::BackToLastPanel() {
    auto* stores = StoresOrWarn();
    const std::string last = stores ? stores->preferences.GetString(kLastPanel, "") : "";
    // all_of is true for an empty string, so a missing name and one made of blanks both return
    // before any panel changes. Taking unsigned char keeps isspace defined for bytes above 127.
    if (std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isspace(c); })) return false;
    const QString before = CurrentPanel();
    // The panels are switched here without ShowPanel, so the trail and the stored last name stay
    // as they are.
    for (Panel* panel : panels_) {
        if (!panel) continue;
        if (panel->Name() == last) {
            panel->Show();
            SetBarShown(panel);
        } else {
            panel->Hide();
        }
    }
    if (CurrentPanel() != before) emit currentPanelChanged();
    return true;
}

}  // namespace Launcher::Panel
