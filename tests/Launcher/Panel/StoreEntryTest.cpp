#include "Launcher/Panel/StoreEntry.h"

#include <gtest/gtest.h>

namespace {

using Launcher::Panel::StoreEntry;
using Render::Structs::DocumentError;

TEST(StoreEntry, AbsentPartsReadAsEmptyAndWrongKindsFailAsRecords) {
    const StoreEntry bare = StoreEntry::FromJson(Core::Json::parse(R"({"support_platform":["android"]})"));
    EXPECT_TRUE(bare.StoreInfos.empty());
    EXPECT_EQ(bare.FirstPrice(), 0);
    EXPECT_TRUE(bare.Supports("android"));

    // Replies put numbers, texts and lists where an entry or a part of one belongs.
    for (const char* element : {R"(7)", R"("store")", R"([{"store_info":[]}])", R"(null)", R"({"store_info":[3]})",
                                R"({"store_stats":{"like_count":"many"}})"}) {
        SCOPED_TRACE(element);
        EXPECT_THROW(StoreEntry::FromJson(Core::Json::parse(element)), DocumentError);
    }
}

}  // namespace
