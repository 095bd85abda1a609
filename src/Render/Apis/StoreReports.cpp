/*
 * Builds the three store reports, posts them through the caller's transport and turns a failed
 * request into an empty object. The two play-time reports are tied together by a stored uuid
 * alone: opening a record saves it in the preferences, and closing one reads it from there. The
 * transport comes by reference and has to outlive the report's task.
 */
#include "Render/Apis/StoreReports.h"

#include <cstdio>
#include <ctime>

#include "Core/Strings.h"
#include "Platform/Device/System.h"
#include "Platform/Storage/Preferences.h"
#include "Render/Utils/Json.h"

namespace Render::Apis {
namespace {

using Core::IsBlank;
using Core::Json;

constexpr const char* kStoreConfig = R"(query (
                              $id: UInt!
                              $path: String
                            ) {
                              getStoreConfig(
                                id: $id
                                path: $path
                              )
                            })";

constexpr const char* kAddPlayTime = R"(mutation (
                                  $store_id: UInt!
                                  $type: String!
                                  $started_at: DateTime!
                                  $ended_at: DateTime!
                                  $client: String
                                  $device: String
                                  $meta: JSON
                                ) {
                                  addStorePlayTime (
                                    store_id: $store_id
                                    type: $type
                                    started_at: $started_at
                                    ended_at: $ended_at
                                    client: $client
                                    device: $device
                                    meta: $meta
                                  ) {
                                    uuid
                                  }
                                })";

constexpr const char* kSetPlayTime = R"(mutation (
                                  $uuid: UUID!
                                  $ended_at: DateTime!
                                  $status: UInt
                                ) {
                                  setStorePlayTime (
                                    uuid: $uuid
                                    ended_at: $ended_at
                                    status: $status
                                  ) {
                                    uuid
                                  }
                                })";

// Written by AddStorePlayTime and left in place by SetStorePlayTime, so a further call of the
// latter reports a later end for the same record.
constexpr const char* kPlayTimeKey = "StorePlayTimeUUID";

/// The object at `path` of a reply, or an empty object.
Json ObjectAt(const Json& reply, std::string_view path) { return Render::Utils::JSON::JObjectGet(reply, path); }

}  // namespace

std::string ReportTime(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // Counts steps of 100 nanoseconds, ten million to the second, which gives the seven fractional
    // digits.
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(when.time_since_epoch()).count();
    int64_t seconds = ticks / 10'000'000;
    int64_t fraction = ticks % 10'000'000;
    // Before 1970 the remainder is negative, so a second is borrowed. One step before the epoch
    // gives 0 seconds and -1, which becomes -1 second and 9999999, printed as
    // 1969-12-31T23:59:59.9999999Z.
    if (fraction < 0) {
        fraction += 10'000'000;
        seconds -= 1;
    }
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // The variant that fills the caller's struct, so threads do not share a result.
    gmtime_r(&whole, &utc);
    char text[48];
    // std::tm counts years from 1900 and months from 0. The zero padding keeps the fraction's
    // place value: five steps print as ".0000005", not ".5".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(fraction));
    return text;
}

Core::Task<Json> StoreReports::GetStoreConfig(GraphqlTransport& transport, int storeId, std::string path) {
    try {
        Json body = {{"query", kStoreConfig}, {"variables", {{"id", storeId}, {"path", path}}}};
        const Json reply = co_await transport.GraphqlApiAsync(std::move(body));
        // Hides the parameter of the same name, which is already in the body by now.
        const char* path = "data.getStoreConfig";
        co_return ObjectAt(reply, path);
    } catch (const std::exception&) {
        // Already logged by the transport where it matters; the caller goes on without.
    }
    co_return Json::object();
}

Core::Task<Json> StoreReports::AddStorePlayTime(GraphqlTransport& transport, int storeId, std::string type) {
    auto& preferences = *transport.Using().preferences;
    // Tested before the body is built, so a signed-out player causes no request at all.
    if (IsBlank(preferences.GetString("token"))) co_return Json::object();
    try {
        // Read once, so that both times are equal: the record opens with no length, and
        // SetStorePlayTime later moves its end.
        const std::string now = ReportTime(std::chrono::system_clock::now());
        Json variables = {{"store_id", storeId},
                          {"type", type},
                          {"started_at", now},
                          {"ended_at", now},
                          {"client", "app"},
                          {"device", Platform::Device::PlatformName()},
                          {"meta", {{"platform", EnginePlatform::platform}}}};
        Json body = {{"query", kAddPlayTime}, {"variables", std::move(variables)}};
        const Json reply = co_await transport.GraphqlApiAsync(std::move(body));
        const char* at = "data.addStorePlayTime";
        Json record = ObjectAt(reply, at);
        // Without a uuid in text form the stored key stays as it was, and the record is still
        // handed back.
        if (const Json* uuid = Render::Utils::JSON::Get(record, "uuid"); uuid && uuid->is_string()) {
            // Saved at once, so that the record can still be closed after a restart.
            preferences.SetString(kPlayTimeKey, uuid->get<std::string>());
            preferences.Save();
        }
        co_return record;
    } catch (const std::exception&) {
    }
    co_return Json::object();
}

Core::Task<Json> StoreReports::SetStorePlayTime(GraphqlTransport& transport, int status) {
    const std::string uuid = transport.Using().preferences->GetString(kPlayTimeKey);
    // The stored uuid alone decides whether to send; unlike AddStorePlayTime, no token is looked
    // for here.
    if (IsBlank(uuid)) co_return Json::object();
    try {
        // No start is sent, just the record's uuid, its new end and the status.
        Json variables = {
            {"uuid", uuid}, {"ended_at", ReportTime(std::chrono::system_clock::now())}, {"status", status}};
        Json body = {{"query", kSetPlayTime}, {"variables", std::move(variables)}};
        const Json reply = co_await transport.GraphqlApiAsync(std::move(body));
        const char* at = "data.setStorePlayTime";
        co_return ObjectAt(reply, at);
    } catch (const std::exception&) {
    }
    co_return Json::object();
}

}  // namespace Render::Apis
