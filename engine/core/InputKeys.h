#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The keys the game plays with beside the pointer: Space and the arrows walk (Left and Right
// steer), Enter presses the shown screen's main button, Escape closes a popup, M mutes.
enum class Key { Space, Enter, Escape, Left, Right, Up, Down, M, Count };
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// One key going down or up.
struct KeyEvent {
    Key key;
    bool down;
};

// The names scripts use: "Space", "Enter", "Escape", "Left", "Right", "Up", "Down", "M".
const char* KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);
// Every name, comma separated, for error messages.
std::string KeyNames();
// The keys that hold the keyboard's finger down.
bool IsWalkKey(Key key);

}  // namespace engine
