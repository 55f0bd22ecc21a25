/*
 * Turns a settings map into one JSON object and a single text into a JSON string literal, both
 * through the same dump, so they escape text and replace bad bytes alike.
 */
#include "engine/store/PrefsJson.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string Dump(const nlohmann::json& json) {
    // An indent of -1 keeps the output on one line; the library's default error handler would
    // throw on invalid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string PrefsToJson(const PrefsMap& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        switch (KindOf(value)) {
            case ValueKind::Int:
                object[key] = std::get<int>(value);
                break;
            // A JSON float prints "2.0" for 2, never "2", so the kind survives the round trip.
            case ValueKind::Float:
                object[key] = ShortestDouble(std::get<float>(value));
                break;
            case ValueKind::String:
                object[key] = std::get<std::string>(value);
                break;
        }
    }
    return Dump(object);
}

std::string QuotedForLog(std::string_view text) { return Dump(nlohmann::json(std::string(text))); }

}  // namespace engine
