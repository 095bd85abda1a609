/*
 * Runs a transfer against up to two timers on the given clock. Whichever timer fires first records
 * its reason and cancels the transfer, and once the wait ends the response is rewritten as a
 * timeout.
 */
#include "Render/Apis/ClockedSend.h"

#include <optional>
#include <sstream>

namespace Render::Apis {
namespace {

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace

Core::Task<Platform::Net::Response> SendWithin(Platform::Net::Client& http, Core::Clock& clock,
                                               Platform::Net::Request request, TimeLimits limits) {
    request.timeoutSeconds = 0;  // the limits below replace the client's wall-clock one
    const std::string url = request.url;
    auto transfer = http.Start(std::move(request));
    std::optional<std::string> expired;
    auto expire = [&](std::string why) {
        // The first reason stands, and a transfer that is already done is not turned into a
        // timeout.
        if (expired || transfer->Done()) return;
        expired = std::move(why);
        transfer->Cancel();
    };

    Core::Timer whole;
    if (limits.total > 0) {
        whole = clock.After(limits.total,
                            [&] { expire("the request timed out after " + Seconds(limits.total) + " s: " + url); });
    }
    Core::Timer quiet;
    Core::Connection progress;
    if (limits.idle > 0) {
        // Progress puts a new timer in place of the old one, so the idle limit counts from the
        // latest progress: with a limit of 10, progress at 8 s moves expiry to 18 s.
        auto arm = [&] {
            quiet = clock.After(limits.idle,
                                [&] { expire("the transfer stalled for " + Seconds(limits.idle) + " s: " + url); });
        };
        arm();
        progress = transfer->Progress().Connect([arm](int64_t, int64_t) { arm(); });
    }

    auto response = co_await transfer->Wait();
    if (expired) {
        response.error = Platform::Net::ErrorKind::Timeout;
        response.status = 0;
        response.errorText = *expired;
    }
    co_return response;
}

}  // namespace Render::Apis
