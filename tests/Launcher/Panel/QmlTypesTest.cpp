/*
 * Checks the stored QML type description of the panel module against the types that PanelTypes()
 * lists.
 */
#include <gtest/gtest.h>

#include "../Shared/QmlTypesCheck.h"
#include "Launcher/Panel/PanelLauncher.h"

namespace {

TEST(PanelQmlTypes, TheScenesDescribeThemAsTheyAre) {
    LauncherTests::ExpectDescribed("scenes/Quillo/Panel/panel.qmltypes", Launcher::Panel::kPanelUri,
                                   Launcher::Panel::PanelTypes());
}

}  // namespace
