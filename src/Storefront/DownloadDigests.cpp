// The SHA-256 digests that package address lookups give, which a later download from
// one of those addresses must match.
#include <algorithm>
#include <cctype>
#include <deque>

#include "Storefront/Download.h"

namespace Render::View {
namespace {

// The SHA-256 digests that address lookups gave, newest last. A package is downloaded
// soon after its lookup, so a few dozen addresses are plenty.
struct NotedAddress {
    std::string url;
    std::string sha256;
};
constexpr size_t kMostNotedAddresses = 64;
std::deque<NotedAddress> NotedAddresses;

// A SHA-256 digest as 64 hexadecimal digits, in lower case; none for any other text.
std::optional<std::string> Sha256Text(const Core::Json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    std::string text = value->get<std::string>();
    if (text.size() != 64 || !std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Note(const std::string& url, std::optional<std::string> sha256) {
    std::erase_if(NotedAddresses, [&](const NotedAddress& noted) { return noted.url == url; });
    if (!sha256) return;
    NotedAddresses.push_back({url, std::move(*sha256)});
    if (NotedAddresses.size() > kMostNotedAddresses) NotedAddresses.pop_front();
}

}  // namespace

void PackageDownloads::NoteDigests(const Core::Json& addresses) {
    if (!addresses.is_array()) return;
    for (const auto& element : addresses) {
        if (!element.is_object()) continue;
        for (const char* kind : {"official_app", "trial_app"}) {
            const auto app = element.find(kind);
            if (app == element.end() || !app->is_object()) continue;
            const auto url = app->find("url");
            if (url == app->end() || !url->is_string() || url->get_ref<const std::string&>().empty()) continue;
            const auto hash = app->find("hash");
            Note(url->get<std::string>(), Sha256Text(hash == app->end() ? nullptr : &*hash));
        }
    }
}

std::optional<std::string> PackageDownloads::NotedDigest(const std::string& url) {
    for (const auto& noted : NotedAddresses) {
        if (noted.url == url) return noted.sha256;
    }
    return std::nullopt;
}

}  // namespace Render::View
