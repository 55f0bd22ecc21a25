#include "app/loop/StoreRows.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"

namespace {

bool FitsAnInt(const nlohmann::json& value) {
    // Unsigned first: a huge unsigned number read as a signed one would wrap into range.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const std::int64_t n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// A float the store can keep: finite once narrowed (1e300 would become infinity).
bool FitsAFloat(const nlohmann::json& value) {
    return value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>()));
}

// The key in one line, whatever bytes it holds.
std::string ShownKey(const std::string& key) {
    const std::string quoted = nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

bool RestoreStoreRows(const std::string& json, engine::SettingsStore& store, std::string* error) {
    const nlohmann::json rows = nlohmann::json::parse(json, nullptr, false);
    if (!rows.is_object()) {
        *error = "the store's rows are not one JSON object";
        return false;
    }
    for (const auto& [key, value] : rows.items()) {
        if (!FitsAnInt(value) && !FitsAFloat(value) && !value.is_string()) {
            *error = "the store row '" + ShownKey(key) + "' is not an int, a float or a string the store can keep";
            return false;
        }
    }
    // The store binds every key and value as a parameter: any text is kept as text.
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
