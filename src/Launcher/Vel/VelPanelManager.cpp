/*
 * Registers the panels that the scene assigns and switches between them. ShowPanel is the centre:
 * it shows one registered panel, hides the others, updates the trail and the bars, and writes the
 * last panel's name. BackToLastPanel and RestoreToLastPanel look stored names up among the
 * registered panels and go through ShowPanel again, so they work only after componentComplete has
 * filled the registry.
 */
#include "Launcher/Vel/VelPanelManager.h"

#include "Core/Log.h"
#include "Launcher/Shared/Held.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/Language.h"

namespace Launcher::Vel {

namespace {

constexpr const char* kLastPanel = "PanelManager.lastPanel";
constexpr const char* kFootSteps = "FootSteps";

}  // namespace

void VelPanel::Open(VelPanel* target) {
    if (auto* manager = VelPanelManager::Singleton()) manager->ShowPanel(target);
}

// The slot is claimed at construction, but panels are registered in componentComplete, since QML
// assigns the panel properties only after the constructor has run.
VelPanelManager::VelPanelManager(QQuickItem* parent) : QQuickItem(parent) {
    Shared::Held<VelPanelManager>::Claim(this);
}

VelPanelManager::~VelPanelManager() { Shared::Held<VelPanelManager>::Release(this); }

VelPanelManager* VelPanelManager::Singleton() { return Shared::Held<VelPanelManager>::Get(); }

void VelPanelManager::componentComplete() {
    QQuickItem::componentComplete();
    if (Singleton() != this) {
        Core::Log::Debug("a second panel manager stays inert");
        return;
    }
    for (VelPanel* panel : {loginPanel_.data(), resetPasswordPanel_.data(), signUpPanel_.data(), homePanel_.data(),
                            storePanel_.data(), gamePanel_.data(), profilePanel_.data(), addCreditPanel_.data()}) {
        AddPanel(panel);
    }
    // A language applied for this family shows its open panels again in it.
    languageApplied_ = Render::View::LauncherLanguages::LanguageApplied().Connect([this](auto family) {
        if (family != Render::View::LauncherFamily::Vel) return;
        for (VelPanel* panel : panels_) {
            if (panel) panel->ShowAgain();
        }
    });
}

// With two panels of one name, lookups find the later one, while the earlier stays in the list and
// is still hidden by ShowPanel.
void VelPanelManager::AddPanel(VelPanel* panel) {
    if (!panel) return;
    panels_.push_back(panel);
    panelDictionary_[panel->Name()] = panel;
}

std::vector<std::string> VelPanelManager::FootSteps() const {
    std::vector<std::string> names;
    for (const auto& panel : footSteps_) {
        if (panel) names.push_back(panel->Name());
    }
    return names;
}

QString VelPanelManager::CurrentPanel() const {
    for (VelPanel* panel : panels_) {
        if (panel && panel->isVisible()) return panel->objectName();
    }
    return {};
}

// A null target hides every registered panel and both bars, and leaves the stored last panel and
// the trail as they are.
void VelPanelManager::ShowPanel(VelPanel* targetPanel) {
    auto* stores = Platform::Storage::Stores::Current();
    if (stores && targetPanel) stores->preferences.SetString(kLastPanel, targetPanel->Name());
    for (VelPanel* panel : panels_) {
        if (!panel) continue;
        if (panel != targetPanel) {
            panel->Hide();
            continue;
        }
        panel->Show();
        // Destroyed panels leave null steps; they go first because the next line dereferences the
        // last step.
        std::erase_if(footSteps_, [](const QPointer<VelPanel>& step) { return step.isNull(); });
        // The trail keeps strictly rising depths. With steps of depth 0, 1 and 2, showing the
        // depth 1 panel again finds 2 >= 1, so the trail restarts with that panel alone; a depth 3
        // panel would be appended.
        if (!footSteps_.empty() && footSteps_.back()->PanelDepth() >= panel->PanelDepth()) footSteps_.clear();
        footSteps_.push_back(panel);
    }
    if (botHUD_) botHUD_->setVisible(targetPanel && targetPanel->ShowBotHUD());
    if (topHUD_) topHUD_->setVisible(targetPanel && targetPanel->ShowTopHUD());
    // CurrentPanel is worked out from visibility, so listeners are told only after the panels have
    // been switched.
    emit currentPanelChanged();
}

void VelPanelManager::SaveFootSteps() {
    if (auto* stores = Platform::Storage::Stores::Current()) {
        stores->checked.SetStringList(kFootSteps, FootSteps());
        stores->checked.Save();
    }
}

bool VelPanelManager::BackToLastPanel() {
    auto* stores = Platform::Storage::Stores::Current();
    const std::string name = stores ? stores->preferences.GetString(kLastPanel, "") : "";
    auto found = panelDictionary_.find(name);
    // Also false when no name is stored under a registered panel or that panel has since been
    // destroyed; the screen then stays unchanged.
    if (found == panelDictionary_.end() || !found->second) return false;
    ShowPanel(found->second);
    return true;
}

bool VelPanelManager::RestoreToLastPanel() {
    auto* stores = Platform::Storage::Stores::Current();
    if (!stores) return false;
    const auto saved = stores->checked.GetStringList(kFootSteps);
    // Read once: a trail left stored would be replayed again later.
    ClearPanelManagerPrefs();
    if (saved.empty()) return false;
    // Replaying through ShowPanel in stored order rebuilds the trail, leaves the last panel found
    // on screen, and writes the last-panel key that was just cleared.
    for (const auto& name : saved) {
        auto found = panelDictionary_.find(name);
        if (found != panelDictionary_.end() && found->second) ShowPanel(found->second);
    }
    return true;
}

void VelPanelManager::ClearPanelManagerPrefs() {
    auto* stores = Platform::Storage::Stores::Current();
    if (!stores) return;
    stores->checked.DeleteKey(kFootSteps);
    stores->checked.DeleteKey("PanelManager.lastPanel.CartDetail.ShowBought");
    // The ShowBought key is removed from both stores, here and above.
    for (const char* key : {kLastPanel, "PanelManager.lastPanel.StoreDetail", "PanelManager.lastPanel.SearchDetail",
                            "PanelManager.lastPanel.CartDetail.ShowBought", "Platform.restore-view"}) {
        stores->preferences.DeleteKey(key);
    }
    stores->checked.Save();
    stores->preferences.Save();
}

}  // namespace Launcher::Vel
