#pragma once
// The three store reports that both clients offer: a store's configuration at a
// path, and the start and end of a stretch of play time. None of them ever
// fails; whatever goes wrong yields an empty object.
#include <chrono>
#include <string>
#include <string_view>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Render/Apis/GraphqlTransport.h"

namespace Render::Apis {

/// A time in the report form: UTC, seven fractional digits of the second, "Z".
std::string ReportTime(std::chrono::system_clock::time_point when);

class StoreReports {
public:
    /// The object at "data.getStoreConfig"; an empty object when there is none or the request fails.
    static Core::Task<Core::Json> GetStoreConfig(GraphqlTransport& transport, int storeId, std::string path);
    /// Opens a play-time record and keeps its uuid as "StorePlayTimeUUID". Sends nothing
    /// without a stored token; an empty object then, and on any failure.
    static Core::Task<Core::Json> AddStorePlayTime(GraphqlTransport& transport, int storeId, std::string type);
    /// Closes the record that AddStorePlayTime opened. Sends nothing before one was opened.
    static Core::Task<Core::Json> SetStorePlayTime(GraphqlTransport& transport, int status);
};

}  // namespace Render::Apis
