/*
 * Turns a recording into text and back. The writing half returns strings and touches no file: a
 * header of '#' lines, event lines in the input script format, and a closing frame count. The
 * parser walks the text once, taking settings and store rows from the '#' lines and copying the
 * other lines into a script for ParseInputScript. A change to what one half writes has to be
 * matched in the other.
 */
#include "app/recording/RecordingFile.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/OptionTable.h"

namespace {

// Shortest text that reads back as exactly this double.
std::string Exact(double value) {
    // The shortest exact form of a double takes at most 24 characters, so 64 are enough.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// True only if the number fills the whole word and fits T: "12" passes, while "12x", an empty word
// and an overflowing value do not. An unsigned T also refuses "-1".
template <typename T>
bool ParseWhole(const std::string& word, T* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

// The text without the spaces around it (a line of a file written on Windows ends in '\r').
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// How deep the brackets of a JSON text nest, those inside strings not counted; stops counting
// past `limit`, so any text is scanned in one pass without recursion.
int JsonNesting(const std::string& text, int limit) {
    // The text {"a":[1]} gives 2. With a limit of 8 the scan stops at the ninth open level and
    // returns 9, which is all the caller needs to refuse the row.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::string RecordingHeaderText(const RecordingHeader& h) {
    std::ostringstream out;
    out << "# " << kRecordingMagic << "\n# screen " << h.screenWidth << " " << h.screenHeight << "\n# front-end "
        << (h.windowed ? "window" : "headless") << "\n";
    // An option gets a line only if it has a recorded key and its write function returns a value;
    // without a line, the reader leaves that option as it was.
    for (const OptionRow& row : OptionRows())
        if (row.recorded.key)
            if (const std::optional<std::string> value = row.recorded.write(h.options))
                out << "# " << row.recorded.key << " " << *value << "\n";
    // Exceptions are off, so text that is not JSON gives a discarded value, which is no object and
    // is recorded as zero rows. The count goes before the rows because the parser refuses a row
    // ahead of it and compares the two at the end.
    const nlohmann::json rows = nlohmann::json::parse(h.storeJson, nullptr, false);
    out << "# store " << (rows.is_object() ? rows.size() : 0) << "\n";
    if (rows.is_object())
        for (const auto& [key, value] : rows.items()) out << "# row " << nlohmann::json{{key, value}}.dump() << "\n";
    return out.str();
}

std::string RecordedEventLines(std::int64_t frame, const std::vector<engine::PointerEvent>& events, int screenHeight,
                               const std::vector<engine::KeyEvent>& keys, const std::vector<engine::PadEvent>& pads) {
    std::string lines;
    for (const engine::PointerEvent& e : events) {
        using Kind = engine::PointerEvent::Kind;
        const char* verb = e.kind == Kind::Down ? " down " : e.kind == Kind::Move ? " move " : " up ";
        // The double difference is exact, and so is flipping it back in the replay.
        const double fromTop = static_cast<double>(screenHeight) - static_cast<double>(e.position.y);
        // With a height of 960, a y of 480.25 is written as 479.75. An up gets its coordinates as
        // well.
        lines += std::to_string(frame) + verb + Exact(static_cast<double>(e.position.x)) + " " + Exact(fromTop) + "\n";
    }
    for (const engine::KeyEvent& k : keys)
        lines += std::to_string(frame) + " key " + engine::KeyName(k.key) + (k.down ? " down\n" : " up\n");
    for (const engine::PadEvent& p : pads) {
        // An axis keeps its exact value, while a button is reduced to two states: 0.5 gives "down"
        // and 0.49 gives "up".
        const std::string state = engine::IsPadAxis(p.input) ? Exact(static_cast<double>(p.value))
                                  : p.value >= 0.5f          ? "down"
                                                             : "up";
        lines += std::to_string(frame) + " pad " + engine::PadInputName(p.input) + " " + state + "\n";
    }
    return lines;
}

std::string RecordedScreenLine(std::int64_t frame, int width, int height) {
    return std::to_string(frame) + " screen " + std::to_string(width) + " " + std::to_string(height) + "\n";
}

std::string RecordingTrailerText(std::int64_t frames) { return "# frames " + std::to_string(frames) + "\n"; }

// Stops at the first fault; by then the header may already hold values from earlier lines, so it
// is complete only on success. Its frames field has to come in as -1, since that is how a missing
// '# frames' line is noticed.
bool ParseRecording(const std::string& text, const std::string& fileName, RecordingHeader* h, InputScript* script,
                    std::string* error, bool unfinishedAllowed) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool sawMagic = false;
    bool sawStore = false;
    std::size_t storeRows = 0;
    nlohmann::json rows = nlohmann::json::object();
    auto fail = [&](const std::string& why) {
        *error = fileName + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    if (text.size() > kMaxInputScriptBytes)
        return fail("the recording is longer than " + std::to_string(kMaxInputScriptBytes) + " bytes");
    // The events as a script, the header's lines left blank (a store row may be longer than a
    // script line), so its line numbers stay the file's.
    std::string events;
    while (std::getline(lines, line)) {
        ++number;
        events += line.rfind('#', 0) == 0 ? std::string() : line;
        events += '\n';
        if (number == 1) {
            if (line != std::string("# ") + kRecordingMagic)
                return fail("not a bellybash recording (its first line must be '# " + std::string(kRecordingMagic) +
                            "')");
            sawMagic = true;
            continue;
        }
        // Event lines, and '#' lines without the space, hold no header value. A key that no branch
        // below knows is passed over without an error.
        if (line.rfind("# ", 0) != 0) continue;
        std::istringstream words(line.substr(2));
        std::string key;
        words >> key;
        // The rest of the line, for a value that is no single word.
        const auto rest = [&words] {
            std::string value;
            std::getline(words, value);
            return Trimmed(value);
        };
        std::string a, b;
        if (key == "screen") {
            if (!(words >> a >> b) || !ParseWhole(a, &h->screenWidth) || !ParseWhole(b, &h->screenHeight) ||
                h->screenWidth <= 0 || h->screenHeight <= 0 || h->screenWidth > kMaxScreenSide ||
                h->screenHeight > kMaxScreenSide)
                return fail("'screen' needs a width and a height in pixels (1 to " + std::to_string(kMaxScreenSide) +
                            ")");
        } else if (key == "front-end") {
            if (!(words >> a) || (a != "window" && a != "headless")) return fail("'front-end' is window or headless");
            h->windowed = a == "window";
        } else if (const OptionRow* option = FindRecordedOption(key)) {
            std::string why;
            if (!ReadRecordedOption(*option, rest(), &h->options, &why)) return fail("'" + key + "' " + why);
        } else if (key == "store") {
            if (!(words >> a) || !ParseWhole(a, &storeRows)) return fail("'store' needs its number of rows");
            sawStore = true;
        } else if (key == "row") {
            const std::string rowText = rest();
            // Copying a deeply nested value recurses once per level: refused before it is read.
            if (JsonNesting(rowText, kMaxRowNesting) > kMaxRowNesting)
                return fail("'row' nests deeper than " + std::to_string(kMaxRowNesting) +
                            " levels; a store row is one flat value");
            const nlohmann::json row = nlohmann::json::parse(rowText, nullptr, false);
            // A row ahead of the '# store' line is refused, and so is text that does not parse,
            // since its discarded value is no object.
            if (!sawStore || !row.is_object() || row.size() != 1)
                return fail("'row' needs one store row as {\"key\":value}");
            // update would silently replace the earlier value, so a repeated key is refused first.
            if (rows.contains(row.begin().key()))
                return fail("the store row " + nlohmann::json(row.begin().key()).dump() + " comes twice");
            rows.update(row);
        } else if (key == "frames") {
            if (!(words >> a) || !ParseWhole(a, &h->frames) || h->frames < 0 || h->frames > kMaxRecordedFrames)
                return fail("'frames' needs a number of frames, 0 to " + std::to_string(kMaxRecordedFrames) +
                            " (a day of play)");
        }
    }
    // Reached without the magic only when the text has no line at all, as any other first line was
    // refused in the loop.
    if (!sawMagic) return fail("not a bellybash recording (it is empty)");
    if (!sawStore) return fail("the recording has no '# store' line");
    // A header that lost rows shows here: '# store 3' followed by two rows is refused as having 2
    // of its 3.
    if (rows.size() != storeRows)
        return fail("the recording's store has " + std::to_string(rows.size()) + " of its " +
                    std::to_string(storeRows) + " rows");
    h->storeJson = rows.dump();
    if (h->frames < 0 && !unfinishedAllowed)
        return fail(
            "the recording has no '# frames' line (the game did not end cleanly; --frames N replays its first N "
            "frames)");
    return ParseInputScript(events, fileName, script, error);
}

bool LoadRecording(const std::string& path, RecordingHeader* header, InputScript* script, std::string* error,
                   bool unfinishedAllowed) {
    std::string text;
    if (!ReadInputFile(path, "the recording", &text, error)) return false;
    // The path serves as the file name in messages, so a fault reads as the path, the line number
    // and the reason.
    return ParseRecording(text, path, header, script, error, unfinishedAllowed);
}
