/*
 * Maps keys to the names scripts use and back through one table, and tells which keys count as
 * walking.
 */
#include "engine/core/InputKeys.h"

#include <array>

namespace engine {
namespace {

// Indexed by Key value, so the order must follow the enum. A key added there without a name here
// leaves a null pointer that the loops below would read as text.
constexpr std::array<const char*, kKeyCount> kNames{"Space", "Enter", "Escape", "Left", "Right", "Up", "Down", "M"};

}  // namespace

const char* KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::Count itself falls outside the table and gives "?".
    return i < kNames.size() ? kNames[i] : "?";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

std::string KeyNames() {
    std::string list;
    for (const char* name : kNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

bool IsWalkKey(Key key) {
    return key == Key::Space || key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

}  // namespace engine
