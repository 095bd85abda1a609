// Walks the Vel launcher as a user does, against the local storefront.
#include "VelFixture.h"

#include "Launcher/Vel/VelHomePanel.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Launcher/Vel/VelUIManager.h"

namespace VelTests {
namespace {

using ::Launcher::Vel::VelHomePanel;
using ::Launcher::Vel::VelStorePanel;

TEST_F(VelLauncher, ASignInEndsOnTheHomeListWithACardPerStore) {
    Open();
    Snap("vel-login");
    SignInWith(500);
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    auto* home = FindAs<VelHomePanel>("HomePanel");
    ASSERT_NE(home, nullptr);
    EXPECT_GE(home->Pool().size(), 8u);
    EXPECT_TRUE(Seen(Find("VelHUD_Top")));
    EXPECT_TRUE(Seen(Find("VelHUD_Bottom")));
    EXPECT_EQ(TextOf("UserBalance"), "500");
    Snap("vel-home");
    // The profile reads the balance from the server each time it is shown.
    Click("Bar_Profile");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "ProfilePanel");
    EXPECT_EQ(TextOf("Text_Wallet"), "500");
    Snap("vel-profile");
}

}  // namespace
}  // namespace VelTests
