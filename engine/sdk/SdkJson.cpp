/*
 * Builds an insertion-ordered JSON object whose keys depend on the event kind, then turns it into
 * text with the same helper SdkJsonString uses, so both escape alike.
 */
#include "engine/sdk/SdkJson.h"

#include <nlohmann/json.hpp>
#include <variant>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps the output on one line; the library's default error handler would throw on
// invalid UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ParamsObject(const AnalyticsParams& params) {
    // Starting from an object makes an event without parameters print {} rather than null.
    Json object = Json::object();
    for (const AnalyticsParam& param : params)
        std::visit([&](const auto& value) { object[param.key] = value; }, param.value);
    return object;
}

}  // namespace

std::string SdkJson(const SdkEvent& event) {
    Json json;
    switch (event.kind) {
        case SdkEventKind::Analytics:
            json["type"] = "analytics";
            json["name"] = event.name;
            json["params"] = ParamsObject(event.params);
            break;
        case SdkEventKind::Interstitial:
            json["type"] = "ad";
            json["kind"] = "interstitial";
            json["location"] = event.name;
            break;
        case SdkEventKind::Rewarded:
            json["type"] = "ad";
            json["kind"] = "rewarded";
            json["location"] = event.name;
            json["result"] = event.result;
            break;
    }
    return Dump(json);
}

std::string SdkJsonString(std::string_view text) { return Dump(Json(std::string(text))); }

}  // namespace engine
