#include "Launcher/Vel/VelAccountPanels.h"

#include "Launcher/Vel/StoreText.h"

namespace Launcher::Vel {

void VelProfilePanel::SetSignedIn(const QString& uuid, float balance, const QString& nickname,
                                  const QString& avatarUrl) {
    uuid_ = uuid;
    wallet_ = PlainNumber(balance);
    nickname_ = nickname;
    avatarUrl_ = avatarUrl;
    emit profileChanged();
}

void VelAddCreditPanel::GetAddCreditOptions() {}

}  // namespace Launcher::Vel
