#include "Launcher/Vel/VelUIManager.h"

#include "Core/Log.h"
#include "Launcher/Vel/VelStorePanel.h"

namespace Launcher::Vel {

UIManager::UIManager(QQuickItem* parent) : QQuickItem(parent) {
    if (!::UIManager::Instance) ::UIManager::Instance = this;
}

UIManager::~UIManager() {
    if (::UIManager::Instance == this) ::UIManager::Instance = nullptr;
}

// The engine host's Instance is the one record of the held switcher.
UIManager* UIManager::Instance() { return dynamic_cast<UIManager*>(::UIManager::Instance); }

void UIManager::ShowPanel(const std::string& panelName) {
    if (homePanel_) homePanel_->setVisible(panelName == "HomePanel");
    if (gamePanel_) gamePanel_->setVisible(panelName == "GamePanel");
    if (storePanel_) storePanel_->setVisible(panelName == "StorePanel");
    lastActivePanel_ = panelName;
}

void UIManager::EnableHUD() {
    if (topHUD_) topHUD_->setVisible(true);
    if (botHUD_) botHUD_->setVisible(true);
}

std::optional<std::string> UIManager::GetCurrentPanelName() {
    if (homePanel_ && homePanel_->isVisible()) {
        lastActivePanel_ = "HomePanel";
    } else if (gamePanel_ && gamePanel_->isVisible()) {
        lastActivePanel_ = "GamePanel";
    } else if (storePanel_ && storePanel_->isVisible()) {
        lastActivePanel_ = "StorePanel";
    }
    return lastActivePanel_;
}

void UIManager::DisableCurrentPanel() {
    const std::string name = lastActivePanel_.value_or("");
    QQuickItem* panel = nullptr;
    if (name == "HomePanel") {
        panel = homePanel_;
    } else if (name == "GamePanel") {
        panel = gamePanel_;
    } else if (name == "StorePanel") {
        panel = storePanel_;
    } else {
        Core::Log::Error("Unknown panel name: " + name);
        return;
    }
    if (panel) panel->setVisible(false);
}

void UIManager::DisableHUD() {
    if (topHUD_) topHUD_->setVisible(false);
    if (botHUD_) botHUD_->setVisible(false);
}

void UIManager::ShowStoreInstead(QQuickItem* from) {
    if (!storePanel_) {
        Core::Log::Error("VelStorePanel reference is missing");
        return;
    }
    storePanel_->setVisible(true);
    if (from) from->setVisible(false);
    storeOrigin_ = from;
    if (auto* page = VelStorePanel::Instance()) page->HidePayBillPanel();
}

void UIManager::ShowStorePanelOrigin() {
    QQuickItem* back = storeOrigin_ ? storeOrigin_.data() : homePanel_.data();
    if (!back || !storePanel_) return;
    if (auto* page = VelStorePanel::Instance()) page->HidePayBillPanel();
    back->setVisible(true);
    storePanel_->setVisible(false);
}

void UIManager::ShowStorePanelFromHome() { ShowStoreInstead(homePanel_); }
void UIManager::ShowStorePanelFromGame() { ShowStoreInstead(gamePanel_); }

}  // namespace Launcher::Vel
