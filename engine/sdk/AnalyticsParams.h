#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, std::string>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;

    bool operator==(const AnalyticsParam&) const = default;
};

// The parameters of one analytics event, in the order they were added: the game sends its keys
// in a fixed order and every report of the event keeps it. Keys are unique; adding a key again
// replaces its value where it stands.
class AnalyticsParams {
public:
    AnalyticsParams() = default;

    AnalyticsParams& Add(std::string key, int value);
    AnalyticsParams& Add(std::string key, std::string value);

    const AnalyticsValue* Find(std::string_view key) const;
    // Nothing when the key is absent or holds the other kind.
    std::optional<int> IntValue(std::string_view key) const;
    std::optional<std::string> StringValue(std::string_view key) const;
    std::vector<std::string> Keys() const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<AnalyticsParam>::const_iterator begin() const { return entries_.begin(); }
    std::vector<AnalyticsParam>::const_iterator end() const { return entries_.end(); }

    bool operator==(const AnalyticsParams&) const = default;

private:
    AnalyticsParams& Put(std::string key, AnalyticsValue value);

    std::vector<AnalyticsParam> entries_;
};

}  // namespace engine
