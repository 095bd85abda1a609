// The profile: the avatar (the default figure without a picture, a picture drawn in its
// circle, and a fresh look at the user's record at each showing) and the copied id.
#include "Launcher/Vel/AvatarDisplayManager.h"
#include "Launcher/Vel/VelAccountPanels.h"
#include "Platform/Device/Desktop.h"
#include "VelFixture.h"

namespace VelTests {
namespace {

using ::Launcher::Vel::AvatarDisplayManager;

TEST_F(VelLauncher, TheAvatarIsTheDefaultFigureUntilAPictureIsShownAndIsReadAgainAtEachShowing) {
    Open();
    SignInWith(0);
    Click("Bar_Profile");
    Settle();
    auto* avatar = FindAs<AvatarDisplayManager>("Profile_AvatarImg");
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !avatar->Loading(); }));
    EXPECT_TRUE(avatar->UsingDefault()) << "a user without a picture";
    EXPECT_TRUE(Seen(Find("DefaultAvatar")));

    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    avatar->SetAvatarImage(Platform::Ui::Sprite(red));
    QCoreApplication::processEvents();
    EXPECT_FALSE(avatar->UsingDefault());
    EXPECT_FALSE(Seen(Find("DefaultAvatar")));
    const QPointF centre = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2));
    const QImage shown = window_->grabWindow();
    const QPoint at = (centre * shown.width() / window_->width()).toPoint();
    EXPECT_EQ(QColor(shown.pixel(at)), QColor(Qt::red));
    Snap("vel-profile-avatar");

    // Away and back: the record is read again, and it still names no picture.
    Click("Bar_Home");
    Settle();
    Click("Bar_Profile");
    Settle();
    EXPECT_TRUE(avatar->Loading() || avatar->UsingDefault());
    ASSERT_TRUE(RunUntil([&] { return !avatar->Loading(); }));
    EXPECT_TRUE(avatar->UsingDefault());
}

TEST_F(VelLauncher, CopyingTheIdPutsItOnTheClipboardAndSaysSo) {
    Open();
    SignInWith(0);
    Click("Bar_Profile");
    Settle();
    auto* panel = FindAs<::Launcher::Vel::VelProfilePanel>("ProfilePanel");
    ASSERT_FALSE(panel->Uuid().isEmpty());
    EXPECT_TRUE(Seen(Find("Button_DepositHistory")));
    EXPECT_FALSE(Seen(Find("InfoPopup", "ProfilePanel")));
    Click("Button_CopyUUID");
    EXPECT_EQ(QString::fromStdString(Platform::Device::ClipboardText()), panel->Uuid());
    EXPECT_TRUE(Seen(Find("InfoPopup", "ProfilePanel")));
    EXPECT_EQ(TextOf("InfoPopup_Message", "ProfilePanel"), "UUID copied to clipboard.");
    Snap("vel-profile-copied");
    Click("InfoPopup_Button", "ProfilePanel");
    EXPECT_FALSE(Seen(Find("InfoPopup", "ProfilePanel")));
}

}  // namespace
}  // namespace VelTests
