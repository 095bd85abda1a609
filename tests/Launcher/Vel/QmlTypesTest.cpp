#include <gtest/gtest.h>

#include "../Shared/QmlTypesCheck.h"
#include "Launcher/Vel/VelLauncher.h"

namespace {

TEST(VelQmlTypes, TheScenesDescribeThemAsTheyAre) {
    LauncherTests::ExpectDescribed("scenes/Quillo/Vel/vel.qmltypes", Launcher::Vel::kVelUri, Launcher::Vel::VelTypes());
}

}  // namespace
