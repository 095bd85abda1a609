#pragma once
// An HTTP request whose time limits run on the program's clock rather than the
// wall clock, so the frame loop (or a test) decides when a wait has gone on too long.
#include "Core/Clock.h"
#include "Core/Task.h"
#include "Platform/Net/Client.h"

namespace Render::Apis {

struct TimeLimits {
    /// The whole exchange ends after this many seconds; 0: no such limit.
    double total = 0;
    /// The exchange ends when no reply byte arrives for this many seconds; 0: no such limit.
    double idle = 0;
};

/// Sends `request` and yields its response; never raises. A request that outlasts
/// a limit ends as ErrorKind::Timeout with status 0. Destroying the task aborts it.
Core::Task<Platform::Net::Response> SendWithin(Platform::Net::Client& http, Core::Clock& clock,
                                               Platform::Net::Request request, TimeLimits limits);

}  // namespace Render::Apis
