/*
 * Turns the settings object into a Settings value in a single pass: the text keys are copied
 * first, then the list of endpoints, and last the endpoint addresses are checked. A fault at any
 * step throws, so a caller gets either a complete Settings or none.
 */
#include "Settings.h"

#include <stdexcept>

#include "Platform/Net/Url.h"

namespace {

// An absent key leaves `out` untouched, which is how defaults survive. A key set to null counts as
// present and is refused, since null is not a text.
void Read(const Core::Json& json, const char* key, std::string& out) {
    if (!json.contains(key)) return;
    if (!json[key].is_string()) throw std::invalid_argument(std::string("\"") + key + "\" must be a text");
    out = json[key].get<std::string>();
}

void RequireSecure(const char* key, const std::string& url) {
    // Empty passes because an absent key leaves its field empty. The prefix is compared
    // case-sensitively.
    if (url.empty() || url.starts_with("https://") || Platform::Net::IsLoopbackUrl(url)) return;
    throw std::invalid_argument(std::string("\"") + key +
                                "\" must be an https:// address unless it is on loopback: " + url);
}

}  // namespace

Settings Settings::FromJson(const Core::Json& json) {
    if (!json.is_object()) throw std::invalid_argument("the settings must be a JSON object");
    Settings settings;
    settings.raw = json;
    Read(json, "defaultGraphqlUrl", settings.defaultGraphqlUrl);
    Read(json, "webDomain", settings.webDomain);
    Read(json, "devDomain", settings.devDomain);
    Read(json, "webRoot", settings.webRoot);
    Read(json, "cdnBaseUrl", settings.cdnBaseUrl);
    Read(json, "countryListUrl", settings.countryListUrl);
    Read(json, "payBaseUrl", settings.payBaseUrl);
    Read(json, "accountBaseUrl", settings.accountBaseUrl);
    Read(json, "standaloneUrl", settings.standaloneUrl);
    Read(json, "platform", settings.platform);
    Read(json, "environment", settings.environment);
    Read(json, "trustedCertificate", settings.trustedCertificate);
    if (json.contains("urls")) {
        if (!json["urls"].is_array()) throw std::invalid_argument("\"urls\" must be a list of texts");
        for (const auto& url : json["urls"]) {
            if (!url.is_string()) throw std::invalid_argument("\"urls\" must be a list of texts");
            settings.urls.push_back(url.get<std::string>());
        }
    }
    // Checked after all reading, so a value of the wrong type is reported ahead of an unacceptable
    // address.
    RequireSecure("defaultGraphqlUrl", settings.defaultGraphqlUrl);
    for (const auto& url : settings.urls) RequireSecure("urls", url);
    return settings;
}
