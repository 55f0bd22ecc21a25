// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the window sat when it was last closed, in desktop points.
struct SavedWindowPlace {
    int x = 0, y = 0, width = 540, height = 960;
    bool operator==(const SavedWindowPlace&) const = default;
};

// The player's settings that are not progress: kept in a small file of their own
// (settings.ini), apart from the saved progress, so resetting the progress leaves them alone.
// The sound and music switches themselves stay in the saved progress, where saved games hold
// them; the volumes here scale what a switch leaves on.
struct PlayerSettings {
    int soundVolume = 100;  // percent
    int musicVolume = 100;
    bool fullscreen = false;
    std::optional<SavedWindowPlace> window;
    std::string language;  // "language = de": the shown language; empty: --lang's or the system's
    bool operator==(const PlayerSettings&) const = default;
};

inline constexpr int kVolumeStep = 10;
// Far beyond what the game writes; a bigger file is refused rather than read.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 16 * 1024;

// "settings.ini" in `folder`.
std::filesystem::path SettingsFileIn(const std::filesystem::path& folder);
// $XDG_CONFIG_HOME/bellybash, else ~/.config/bellybash; empty when neither variable is usable.
std::filesystem::path DefaultConfigFolder();

// The file's settings; a missing file gives the defaults quietly. A file that cannot be read
// or does not parse gives the defaults and one line in *problem naming the file (and line).
PlayerSettings ReadSettingsFile(const std::filesystem::path& file, std::string* problem);
// The text the file holds, "key = value" lines.
std::string SettingsText(const PlayerSettings& settings);
PlayerSettings ParseSettingsText(const std::string& text, const std::string& fileName, std::string* problem);
// Writes the file whole (a new file renamed over the old one, so a crash leaves one or the other),
// making its folder when missing. False with one line in *error.
bool WriteSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings, std::string* error);

}  // namespace engine
