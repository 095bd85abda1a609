/*
 * Lights the bottom bar's chosen entry, opens the panel behind it, and runs the top bar's balance
 * and logout. The entries are looked up in the item tree on each use, so the bar keeps no list
 * that could go stale. Both bars reach other screens through the VelPanelManager singleton and
 * skip that step when there is none.
 */
#include "Launcher/Vel/VelBars.h"

#include "Launcher/Shared/Session.h"
#include "Launcher/Vel/VelGamePanel.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Vel {

void VelBtnAndPanel::SetLook(bool selected, QColor labelColor) {
    if (selected_ == selected && labelColor_ == labelColor) return;
    selected_ = selected;
    labelColor_ = labelColor;
    emit lookChanged();
}

std::vector<VelBtnAndPanel*> VelHUD_Bottom::BAPs() const {
    // In bar order: the entries are laid out in a row, so their order is the tree's.
    std::vector<VelBtnAndPanel*> entries;
    // A std::function, so that the lambda can call itself. The walk does not go below an entry it
    // has found, so an entry nested in another is not listed.
    std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (auto* entry = qobject_cast<VelBtnAndPanel*>(child)) {
                entries.push_back(entry);
            } else {
                walk(child);
            }
        }
    };
    walk(this);
    return entries;
}

QColor VelHUD_Bottom::Selected() const {
    QColor color = selectedColor_;
    color.setAlphaF(1);
    return color;
}

void VelHUD_Bottom::componentComplete() {
    QQuickItem::componentComplete();
    for (VelBtnAndPanel* entry : BAPs())
        entry->SetLook(entry->IsActiveInit(), entry->IsActiveInit() ? Selected() : Qt::white);
}

void VelHUD_Bottom::SelectBtn(VelBtnAndPanel* bap) {
    // A null or foreign `bap` matches no entry: every label goes white and this stays false, so
    // `bap` is not dereferenced below.
    bool opens = false;
    for (VelBtnAndPanel* entry : BAPs()) {
        if (entry != bap) {
            entry->SetLook(false, Qt::white);
            continue;
        }
        entry->SetLook(true, Selected());
        opens = entry->TargetPanel() && !entry->TargetPanel()->isVisible();
    }
    if (opens) {
        if (auto* manager = VelPanelManager::Singleton()) manager->ShowPanel(bap->TargetPanel());
    }
}

void VelHUD_Top::SetUserBalance(const QString& balance) {
    if (userBalance_ == balance) return;
    userBalance_ = balance;
    emit userBalanceChanged();
}

void VelHUD_Top::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        const auto& user = Render::View::SignedInUser::quilloUser;
        // Up to nine significant digits, without trailing zeros: 12.50 reads "12.5".
        SetUserBalance(QString::number(user ? user->Balance : 0, 'g', 9));
    }
}

Core::Signal<>& VelHUD_Top::OnLogout() {
    static Core::Signal<> signal;
    return signal;
}

void VelHUD_Top::Logout() {
    // The screens are made afresh once this click has been handled.
    Shared::Logout();
    if (OnLogout().HasHandlers()) OnLogout().Emit();
    // Set before another panel is shown, so that the next show of the owned games destroys the old
    // cards instead of reusing them.
    VelGamePanel::UserLoggedOut = true;
    if (auto* login = VelLoginPanel::Singleton()) login->HideError();
    if (auto* manager = VelPanelManager::Singleton()) manager->ShowPanel(manager->LoginPanel());
}

}  // namespace Launcher::Vel
