#pragma once
// The Vel launcher signed in, with the packages kept in the test's data folder and the
// game hand-over caught instead of starting the engine.
#include "Launcher/Vel/VelHomePanel.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Support/ShopFixture.h"
#include "VelFixture.h"

namespace VelTests {

class VelShop
    : public LauncherSupport::ShopWindow<VelLauncher, ::Launcher::Vel::VelStorePanel, ::Launcher::Vel::VelHomePanel> {
protected:
    QString Card(int storeId) { return "HomeBox_" + QString::number(storeId); }

    /// Scrolls the home list to the card of `storeId`, so that it can be clicked.
    void ShowCard(int storeId) {
        auto* list = Find("HomeList");
        const auto& pool = Home().Pool();
        for (size_t i = 0; i < pool.size(); ++i) {
            if (pool[i]->StoreId() == storeId)
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, int(i)), Q_ARG(int, 0));
        }
        QCoreApplication::processEvents();
    }

    /// Waits until no package is downloading, then lets the clock run a frame.
    void AwaitDownloads(int storeId) {
        EXPECT_TRUE(RunUntil([&] {
            return !::Launcher::Shared::PackageDownloading(storeId, true) &&
                   !::Launcher::Shared::PackageDownloading(storeId, false);
        }));
        Settle();
    }

    std::string Stored(const std::string& key) { return stores_->preferences.GetString(key); }
};

}  // namespace VelTests
