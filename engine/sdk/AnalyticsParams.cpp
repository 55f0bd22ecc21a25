/*
 * Keeps event parameters in a flat vector that both Add overloads fill through Put and the typed
 * getters search through Find, so lookups are linear and insertion order survives.
 */
#include "engine/sdk/AnalyticsParams.h"

#include <algorithm>

namespace engine {

AnalyticsParams& AnalyticsParams::Add(std::string key, int value) { return Put(std::move(key), value); }

AnalyticsParams& AnalyticsParams::Add(std::string key, std::string value) {
    return Put(std::move(key), std::move(value));
}

// Adding "a"=1, "b"=2, then "a"="x" leaves "a"="x", "b"=2: the entry keeps its place even when its
// value changes type.
AnalyticsParams& AnalyticsParams::Put(std::string key, AnalyticsValue value) {
    auto existing =
        std::find_if(entries_.begin(), entries_.end(), [&](const AnalyticsParam& p) { return p.key == key; });
    if (existing != entries_.end()) {
        existing->value = std::move(value);
    } else {
        entries_.push_back({std::move(key), std::move(value)});
    }
    return *this;
}

// The result points into entries_, so a later Add that grows the vector can leave it dangling.
const AnalyticsValue* AnalyticsParams::Find(std::string_view key) const {
    for (const AnalyticsParam& p : entries_)
        if (p.key == key) return &p.value;
    return nullptr;
}

std::optional<int> AnalyticsParams::IntValue(std::string_view key) const {
    const AnalyticsValue* value = Find(key);
    // Null is ruled out before the dereference, and the type before std::get, which throws on the
    // wrong alternative.
    if (value == nullptr || !std::holds_alternative<int>(*value)) return std::nullopt;
    return std::get<int>(*value);
}

std::optional<std::string> AnalyticsParams::StringValue(std::string_view key) const {
    const AnalyticsValue* value = Find(key);
    if (value == nullptr || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(*value);
}

std::vector<std::string> AnalyticsParams::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const AnalyticsParam& p : entries_) keys.push_back(p.key);
    return keys;
}

}  // namespace engine
