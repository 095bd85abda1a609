// Walks the Vel launcher as a user does, against the local storefront.
#include "VelFixture.h"

#include <functional>

#include "Launcher/Vel/VelAddCreditPanel.h"
#include "Launcher/Vel/VelHomePanel.h"
#include "Storefront/CommonUtilities.h"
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

TEST_F(VelLauncher, ASignInAfterAStartWithoutTheStoreLearnsTheServiceAddressesFirst) {
    // Lets up to 50 requests fail with 503 while the launcher starts; what is left of them is
    // cleared below, so that the sign-in gets through.
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 50}});
    Open();
    server_->ClearFaults();
    // The premise of the test: the failed start must have left the address empty, or the check
    // after the sign-in would prove nothing.
    ASSERT_TRUE(Render::View::CommonUtilities::ENV.Vellum.cdnBaseUrl.Str().empty());
    SignInWith();
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_FALSE(Render::View::CommonUtilities::ENV.Vellum.cdnBaseUrl.Str().empty());
    // Plans can be listed only if the addresses were fetched before them, so this checks the order
    // of the two steps and not just that both happened.
    EXPECT_FALSE(FindAs<::Launcher::Vel::VelAddCreditPanel>("AddCreditPanel")->Plans().isEmpty())
        << "the top-up plans were looked for without the addresses";
}

TEST_F(VelLauncher, EachFormSaysInWordsThatTheStoreCannotBeReached) {
    Open();
    DismissReminder();
    // The clicks are kept as a function so that the loop can bring the launcher to the sign-in
    // screen and break the server before they run. "line" names the text in which that form
    // reports its failure.
    struct Row {
        const char* form;
        std::function<void()> ask;
        const char* line;
    };
    const Row rows[] = {
        {"LoginPanel",
         [&] {
             Type("InputField_Account", "reader@example.com");
             Type("InputField_Password", "quill-and-ink-42");
             Click("Button_Login");
         },
         "ErrorMsg"},
        {"SignUpPanel",
         [&] {
             Click("Button_CreateNewAccount");
             Type("InputField_Account", "newcomer@example.com");
             Type("InputField_Password", "quill-and-ink-42");
             Type("InputField_RetypePassword", "quill-and-ink-42");
             Click("Button_SignUp");
         },
         "ErrorMsg"},
        {"ResetPasswordPanel",
         [&] {
             Click("Button_ForgotPassword", "LoginPanel");
             Type("EmailInput", "reader@example.com");
             Click("Button_ResetPassword");
         },
         "CallbackMsg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        // A failed request leaves its form open. The first two rows therefore find LoginPanel
        // already there, while the third starts on SignUpPanel and has to go back first.
        if (Manager().CurrentPanel() != "LoginPanel") Click("Button_Back", Manager().CurrentPanel());
        // Set anew for each row and cleared after it; 1000 is far more than one form should ask
        // for, so no later attempt succeeds and hides the message.
        server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}});
        row.ask();
        Settle();
        server_->ClearFaults();
        // Must hold before the text is read, as the message is looked for inside this form.
        ASSERT_EQ(Manager().CurrentPanel(), row.form);
        // The three forms share one sentence, and the status 503 itself is not shown to the user.
        EXPECT_EQ(TextOf(row.line, row.form), "The store cannot be reached. Try again in a moment.");
    }
}

}  // namespace
}  // namespace VelTests
