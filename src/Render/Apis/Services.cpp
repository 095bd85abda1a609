/*
 * Decides which endpoint addresses requests may go to, and tells the wall-clock time.
 */
#include "Render/Apis/Services.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "Platform/Net/Url.h"

namespace Render::Apis {

bool IsSafeEndpoint(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8 && url[8] != '/';
    return url.starts_with("http://") && Platform::Net::IsLoopbackUrl(url);
}

void CheckEndpoints(const Endpoints& endpoints) {
    if (!IsSafeEndpoint(endpoints.main)) {
        throw std::invalid_argument("the GraphQL endpoint is not HTTPS: " + endpoints.main);
    }
    for (const auto& url : endpoints.fallbacks) {
        if (!IsSafeEndpoint(url)) throw std::invalid_argument("a fallback GraphQL endpoint is not HTTPS: " + url);
    }
}

int64_t Services::UnixNow() const {
    if (unixSeconds) return unixSeconds();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Rounds to the nearest second: 10.6 becomes 11.
    return static_cast<int64_t>(std::llround(std::chrono::duration<double>(since).count()));
}

}  // namespace Render::Apis
