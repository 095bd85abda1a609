/*
 * Compares the stored description of the shared module with the text made from the current types,
 * then searches such text for samples of its entries.
 */
#include "Launcher/Shared/QmlTypes.h"

#include <gtest/gtest.h>

#include "Launcher/Shared/LanguagePopups.h"
#include "QmlTypesCheck.h"

namespace {

TEST(SharedQmlTypes, TheScenesDescribeThemAsTheyAre) {
    LauncherTests::ExpectDescribed("scenes/Quillo/Shared/shared.qmltypes", Launcher::Shared::kSharedUri,
                                   Launcher::Shared::SharedTypes());
}

TEST(SharedQmlTypes, TheDescriptionNamesPropertiesSignalsAndMethods) {
    const std::string text = Launcher::Shared::DescribeModule("Quillo.Shared", Launcher::Shared::SharedTypes());
    // These searches want the exact text, so changed spacing or another order of fields fails them
    // too.
    EXPECT_NE(text.find("exports: [\"Quillo.Shared/LanguageReminder 1.0\"]"), std::string::npos);
    EXPECT_NE(
        text.find("Property { name: \"label\"; type: \"QString\"; isReadonly: true; notify: \"reminderChanged\" }"),
        std::string::npos);
    EXPECT_NE(text.find("Method { name: \"Confirm\" }"), std::string::npos);
    EXPECT_NE(text.find("isSingleton: true"), std::string::npos);
}

}  // namespace
