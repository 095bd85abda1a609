// Storefront replies as the screens read them: the catalogue entries of a list,
// the home page's sections, news, comments, the wish list, the credit plans and
// payment providers, and a store's texts, author and price as the Vel pages pick
// them. The input is the reply's JSON. A reply of the wrong shape may fail with
// the readers' documented errors; anything else that leaves is a fault.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Launcher/Panel/HomeRecords.h"
#include "Launcher/Panel/StoreEntry.h"
#include "Launcher/Panel/StorePanel.h"
#include "Launcher/Shared/AddCredit.h"
#include "Launcher/Vel/StoreText.h"
#include "Render/Structs/Binding.h"
#include "Storefront/DownloadedABData.h"

using namespace Launcher;
using Render::Structs::DocumentError;
using Render::Structs::FromJson;

namespace {

template <class F>
void Read(F&& read) {
    try {
        read();
    } catch (const DocumentError&) {
    }
}

void ReadEntry(const Core::Json& element) {
    Read([&] {
        const Panel::StoreEntry entry = Panel::StoreEntry::FromJson(element);
        entry.DisplayInfo();
        entry.StoreId();
        entry.FirstPrice();
        for (const auto& info : entry.StoreInfos) {
            info.ToString();
            Panel::DateTimeText(info.updated_at.Str(), true);
            Vel::ShortDate(info.created_at);
        }
    });
    Read([&] { Vel::ExtractStoreInfo(element, "zh-TW"); });
    Vel::AuthorOf(element);
    Vel::CompanyOf(element);
    Vel::UsPrice(element);
    Vel::TextAt(element, "store_info.0.name");
    Read([&] { FromJson<Panel::StoreAssetBundleUrlData>(element); });
    Read([&] { FromJson<Panel::Comment>(element); });
    Read([&] { FromJson<Panel::AddWishlistData>(element); });
}

void ReadSection(const Core::Json& raw) {
    Read([&] {
        const auto root = FromJson<Panel::GameDataRoot>(raw);
        if (root.resourceType.Str() == "classify") {
            FromJson<Panel::GameDataRoot_Classify>(raw);
        } else {
            FromJson<Panel::GameDataRoot_Log>(raw);
        }
    });
    Read([&] {
        const auto article = FromJson<Panel::ArticleContentData>(raw);
        Panel::DateTimeText(article.published_at.Str(), false);
    });
    if (raw.is_object() && raw.contains("condition")) Panel::ClassifyCondition(raw["condition"]);
}

void ReadPayment(const Core::Json& item) {
    // The credit readers refuse a value of the wrong kind with a plain runtime_error.
    try {
        Shared::AddCreditOptionData::FromJson(item);
    } catch (const std::runtime_error&) {
    }
    try {
        Shared::PaymentProvider::FromJson(item);
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Core::Log::ScopedSink quiet([](Core::LogLevel, std::string_view) {});
    Core::Json reply;
    try {
        reply = Core::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes), size));
    } catch (const Core::JsonError&) {
        return 0;
    }
    Read([&] { Panel::StoreEntries(reply, "data.list"); });
    ReadEntry(reply);
    ReadSection(reply);
    ReadPayment(reply);
    // Lists are read item by item, the way each screen walks its reply.
    const Core::Json* items = &reply;
    if (reply.is_object() && reply.contains("list")) items = &reply["list"];
    if (items->is_array()) {
        for (const auto& item : *items) {
            ReadEntry(item);
            ReadSection(item);
            ReadPayment(item);
        }
    }
    // The download record is our own file, but one a user or another version may have changed.
    // Its reader refuses a value that is not an entry, or a field of the wrong kind.
    try {
        Render::View::DownloadedABData::FromJson(reply);
    } catch (const std::runtime_error&) {
    } catch (const Core::Json::exception&) {
    }
    return 0;
}
