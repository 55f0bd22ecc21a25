// SPDX-License-Identifier: MIT
#include "engine/store/PlayerSettings.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/i18n/Locale.h"

namespace engine {
namespace {

// Turns the settings file into a PlayerSettings and back. ReadSettingsFile checks the file and
// hands its text to ParseSettingsText, which splits lines and lets ReadLine check each value; a
// single bad line discards everything read so far in favour of the defaults. WriteSettingsFile
// saves what SettingsText formats, so keys, order and ranges there must stay in step with
// ReadLine.
bool ParseInt(const std::string& word, int low, int high, int* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    // Requiring ptr == end rejects trailing text such as "80%". *out may already hold an
    // out-of-range number when this returns false, so callers must drop it.
    return ec == std::errc() && ptr == end && *out >= low && *out <= high;
}

// Inner blanks stay. For " 80 \r" first is 1 and the last kept index is 2, so the length is 2 - 1
// + 1 = 2. Cutting '\r' lets files with CRLF line ends parse.
std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// One "key = value" line into `settings`; false for a value that does not fit its key.
// Keys this version does not know are left alone, for a newer game's file.
bool ReadLine(const std::string& key, const std::string& value, PlayerSettings* settings) {
    if (key == "sound_volume") return ParseInt(value, 0, 100, &settings->soundVolume);
    if (key == "music_volume") return ParseInt(value, 0, 100, &settings->musicVolume);
    if (key == "fullscreen") {
        int on = 0;
        if (!ParseInt(value, 0, 1, &on)) return false;
        settings->fullscreen = on == 1;
        return true;
    }
    if (key == "window") {
        std::istringstream words(value);
        std::string x, y, w, h, extra;
        SavedWindowPlace p;
        constexpr int kFar = 1 << 20;
        // Exactly four words are accepted: a fifth makes the read into `extra` succeed and fails
        // the line. Parsing goes into `p`, so settings->window is set only once all four numbers
        // fit.
        if (!(words >> x >> y >> w >> h) || (words >> extra) || !ParseInt(x, -kFar, kFar, &p.x) ||
            !ParseInt(y, -kFar, kFar, &p.y) || !ParseInt(w, 100, 16384, &p.width) ||
            !ParseInt(h, 100, 16384, &p.height))
            return false;
        settings->window = p;
        return true;
    }
    if (key == "language") {
        settings->language = LanguageOfLocale(value);
        return !settings->language.empty();
    }
    return true;
}

}  // namespace

std::filesystem::path SettingsFileIn(const std::filesystem::path& folder) { return folder / "settings.ini"; }

std::filesystem::path DefaultConfigFolder() {
    // A relative XDG_CONFIG_HOME is ignored and HOME is tried instead.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "bellybash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "bellybash";
    return {};
}

PlayerSettings ParseSettingsText(const std::string& text, const std::string& fileName, std::string* problem) {
    PlayerSettings settings;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the reported number matches a text editor's.
        ++number;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        // Only the first '=' splits; later ones belong to the value. When a key appears twice, the
        // later line wins.
        const std::size_t equals = line.find('=');
        const std::string key = equals == std::string::npos ? line : Trimmed(line.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : Trimmed(line.substr(equals + 1));
        if (equals == std::string::npos || !ReadLine(key, value, &settings)) {
            *problem = "the settings file " + fileName + " is damaged at line " + std::to_string(number) +
                       " (expected 'key = value' with a value that fits its key); using the default settings";
            return {};
        }
    }
    return settings;
}

PlayerSettings ReadSettingsFile(const std::filesystem::path& file, std::string* problem) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    // A failing file_size returns the largest uintmax_t, so it is refused here as well.
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > kMaxSettingsFileBytes) {
        *problem = "the settings file " + file.string() + " is not a small regular file; using the default settings";
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it still parses to the defaults.
    if (!in) {
        *problem = "cannot read the settings file " + file.string() + "; using the default settings";
        return {};
    }
    return ParseSettingsText(text.str(), file.string(), problem);
}

// Values are written unchecked: a volume of 101 would fail ReadLine's 0 to 100 range and cost the
// player every setting on the next read.
std::string SettingsText(const PlayerSettings& s) {
    std::string text = "# Belly Bash settings; the saved progress is progress.db in the data folder\n";
    text += "sound_volume = " + std::to_string(s.soundVolume) + "\n";
    text += "music_volume = " + std::to_string(s.musicVolume) + "\n";
    text += std::string("fullscreen = ") + (s.fullscreen ? "1" : "0") + "\n";
    // An unset window gets no line, because "window =" without four numbers would be rejected as
    // damage.
    if (s.window)
        text += "window = " + std::to_string(s.window->x) + " " + std::to_string(s.window->y) + " " +
                std::to_string(s.window->width) + " " + std::to_string(s.window->height) + "\n";
    if (!s.language.empty()) text += "language = " + s.language + "\n";
    return text;
}

bool WriteSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The new file sits in the same folder, since a rename cannot cross file systems.
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << SettingsText(settings);
        // Flushing pushes buffered text out now, so a full disk shows in the check below while the
        // old file is still untouched.
        out.flush();
        if (!out) {
            *error = "cannot write the settings file " + fresh.string();
            std::filesystem::remove(fresh, ec);
            return false;
        }
    }
    std::filesystem::rename(fresh, file, ec);
    if (ec) {
        *error = "cannot write the settings file " + file.string() + ": " + ec.message();
        // This reuses `ec`, so the message has to be built first.
        std::filesystem::remove(fresh, ec);
        return false;
    }
    return true;
}

}  // namespace engine
