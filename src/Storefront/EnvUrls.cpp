/*
 * Copies service addresses from two shapes of server reply into the environment table. SectionOf
 * finds a part of the reply and TextAt reads one value from it; both answer a missing part with
 * null or an absent text, so the fill functions need no checks of their own. Filling assigns
 * instead of merging: a value the reply lacks clears what the field held before.
 */
#include "Storefront/EnvUrls.h"

#include <string>
#include <string_view>

#include "Render/Utils/Json.h"

namespace Render::View {
namespace {

using Render::Utils::JSON;

// The reply's value as text; a missing value or a JSON null leaves the field absent.
Core::Text TextAt(const Core::Json* section, std::string_view key) {
    if (!section || !section->is_object()) return {};
    const auto found = section->find(key);
    if (found == section->end() || found->is_null()) return {};
    // A string is taken directly because dump would add quotation marks; other values go through
    // dump, so the number 8080 becomes "8080".
    if (found->is_string()) return Core::Text(found->get<std::string>());
    return Core::Text(found->dump());
}

const Core::Json* SectionOf(const Core::Json& reply, std::string_view path) {
    try {
        return JSON::Get(reply, path);
    } catch (const std::exception&) {
        return nullptr;  // a reply of another shape has no such section
    }
}

// The fields that a section of the configuration fills; the account section fills all seven.
void FillCommon(PlatfromDomain& domain, const Core::Json* section) {
    domain.baseUrl = TextAt(section, "baseUrl");
    domain.cdnBaseUrl = TextAt(section, "cdnBaseUrl");
    domain.classifyDomain = TextAt(section, "classifyDomain");
    domain.storageBaseUrl = TextAt(section, "storageBaseUrl");
}

// Name, adminUrl and accountUrl are left as they were, here and in FillCommon.
void FillAll(PlatfromDomain& domain, const Core::Json* section) {
    FillCommon(domain, section);
    domain.apiBaseUrl = TextAt(section, "apiBaseUrl");
    domain.apiGraphQLUrl = TextAt(section, "apiGraphQLUrl");
    domain.storageApiGraphQLUrl = TextAt(section, "storageApiGraphQLUrl");
}

}  // namespace

void EnvUrls::FillFromConfig(const Core::Json& reply) {
    const Core::Json* config = SectionOf(reply, "data.getConfig");
    // A reply without this section clears EnvName and the addresses below, since null sections
    // still pass through the fills.
    EnvName = TextAt(config, "env");
    FillCommon(Platform, SectionOf(reply, "data.getConfig.quillo"));
    FillCommon(Vellum, SectionOf(reply, "data.getConfig.vellum"));
    FillCommon(Pay, SectionOf(reply, "data.getConfig.pay"));
    FillAll(Account, SectionOf(reply, "data.getConfig.account"));
}

void EnvUrls::FillFromConfig2(const Core::Json& reply) {
    const Core::Json* list = SectionOf(reply, "data.getConfig2.list");
    // Unlike FillFromConfig, a reply without a list leaves the table untouched.
    if (!list || !list->is_array()) return;
    for (const auto& element : *list) ProcessPlatformConfig(element);
}

bool EnvUrls::ProcessPlatformConfig(const Core::Json& element) {
    // An element that is not an object gives an absent key, which matches no service, so it is
    // skipped.
    const Core::Text key = TextAt(&element, "platform_key");
    PlatfromDomain* target = key == "account" ? &Account : key == "vellum" ? &Vellum : key == "pay" ? &Pay : nullptr;
    if (!target) return false;
    FillAll(*target, &element);
    return true;
}

}  // namespace Render::View
