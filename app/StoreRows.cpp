/*
 * Fills a settings store from one JSON object, choosing int, float or string by each value's JSON
 * type. All rows are checked before the first is written, so a refused row leaves the store as it
 * was.
 */
#include "app/StoreRows.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"

bool RestoreStoreRows(const std::string& json, engine::SettingsStore& store, std::string* error) {
    // With exceptions off, malformed text yields a discarded value, which the object test below
    // also refuses.
    const nlohmann::json rows = nlohmann::json::parse(json, nullptr, false);
    if (!rows.is_object()) {
        *error = "the store's rows are not one JSON object";
        return false;
    }
    for (const auto& [key, value] : rows.items()) {
        // 2147483648 is refused rather than narrowed, while 1.0 counts as a float and 1 as an int.
        const bool whole = value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!whole && !value.is_number_float() && !value.is_string()) {
            *error = std::string("the store row '") + key + "' is not an int, a float or a string";
            return false;
        }
    }
    for (const auto& [key, value] : rows.items()) {
        if (value.is_string())
            store.SetString(key, value.get<std::string>());
        else if (value.is_number_float())
            store.SetFloat(key, static_cast<float>(value.get<double>()));
        else
            store.SetInt(key, static_cast<int>(value.get<std::int64_t>()));
    }
    return true;
}
