/*
 * Reads an input script from disk and turns its text into a list of commands ordered by frame.
 * Each line is a frame number, a verb and the verb's arguments; the parser takes them word by word
 * and stops at the first line it cannot accept, with a message that names the file and line. The
 * size cap works in two halves: reading stops soon after passing it, and parsing refuses the
 * oversized text.
 */
#include "app/recording/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {

// A pixel coordinate: a finite number ("nan" and "inf" parse, but point nowhere).
bool ParseCoordinate(const std::string& word, double* out) {
    const char* end = word.data() + word.size();
    // from_chars stops at the first character it cannot use, so comparing ptr with end is what
    // rejects "12px". A value out of range shows up in ec.
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return ec == std::errc() && ptr == end && std::isfinite(*out);
}

// Shown in a message: at most a few dozen characters of whatever the script held.
// Quoted, since every message shows it between single quotes (built by appending: GCC 12 warns
// wrongly about "'" + string in release builds).
std::string Shown(const std::string& word) {
    constexpr std::size_t kShownCharacters = 40;
    std::string shown = "'";
    // A word of 40 characters is shown whole; one of 41 is cut to its first 40 and gets three
    // dots.
    shown += word.size() <= kShownCharacters ? word : word.substr(0, kShownCharacters) + "...";
    shown += '\'';
    return shown;
}

bool ParseFrame(const std::string& word, std::int64_t* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    // Frames count from 1, so 0 and negative numbers are refused although they parse.
    return ec == std::errc() && ptr == end && *out >= 1;
}

bool ParseScreenSide(const std::string& word, int* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return ec == std::errc() && ptr == end && *out >= 1 && *out <= kMaxScreenSide;
}

// A `pad` line's rest: a button with down or up, or an axis with its value.
bool ParsePad(std::istringstream& words, std::int64_t frame, engine::PadEvent* pad, std::string* why) {
    // Words are taken from the caller's stream, which is left just after the value so that the
    // caller can check for leftovers. On failure *pad may already hold the input.
    std::string name, state;
    if (!(words >> name >> state)) {
        *why = "'pad' needs a controller button and down or up, as in '" + std::to_string(frame) +
               " pad a down', or an axis and its value, as in '" + std::to_string(frame) + " pad leftx -0.5'";
        return false;
    }
    const std::optional<engine::PadInput> input = engine::PadInputFromName(name);
    if (!input) {
        *why = "unknown controller input " + Shown(name) + " (use " + engine::PadInputNames() + ")";
        return false;
    }
    pad->input = *input;
    if (engine::IsPadAxis(*input)) {
        double value = 0.0;
        // Both ends of the range are allowed, and ParseCoordinate has already refused "nan", which
        // would pass these two comparisons.
        if (!ParseCoordinate(state, &value) || value < -1.0 || value > 1.0) {
            *why = "the axis " + Shown(name) + " needs a value from -1 to 1, not " + Shown(state);
            return false;
        }
        pad->value = static_cast<float>(value);
    } else if (state == "down" || state == "up") {
        // A button travels in the same field as an axis: 1 for down, 0 for up.
        pad->value = state == "down" ? 1.0f : 0.0f;
    } else {
        *why = "the button " + Shown(name) + " needs down or up, not " + Shown(state);
        return false;
    }
    return true;
}

}  // namespace

bool InputScript::HasScreenChanges() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const InputCommand& c) { return c.kind == InputCommand::Kind::Screen; });
}

// Commands are appended to *script as their lines pass. After a failure it therefore holds the
// good lines before the bad one, not yet sorted.
bool ParseInputScript(const std::string& text, const std::string& fileName, InputScript* script, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        *error = fileName + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    if (text.size() > kMaxInputScriptBytes)
        return fail("the script is longer than " + std::to_string(kMaxInputScriptBytes) + " bytes");
    while (std::getline(lines, line)) {
        ++number;
        if (line.size() > kMaxInputScriptLine)
            return fail("the line is longer than " + std::to_string(kMaxInputScriptLine) + " characters");
        // A comment may start anywhere, even inside a word, so no argument can contain '#'. The
        // length check above still counts the comment's characters.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameWord, verb;
        // Blank and comment-only lines are skipped after being counted, which keeps reported line
        // numbers equal to the file's.
        if (!(words >> frameWord)) continue;
        InputCommand c;
        c.line = number;
        if (!ParseFrame(frameWord, &c.frame)) return fail(Shown(frameWord) + " is not a frame number (1 or more)");
        if (!(words >> verb))
            return fail("a command (down, move, up, button, key, pad or screen) must follow the frame number");
        std::string x, y, extra;
        if (verb == "down" || verb == "move") {
            c.kind = verb == "down" ? InputCommand::Kind::Down : InputCommand::Kind::Move;
            if (!(words >> x >> y) || !ParseCoordinate(x, &c.position.x) || !ParseCoordinate(y, &c.position.y))
                return fail(Shown(verb) + " needs two pixel coordinates X Y");
            c.hasPosition = true;
        } else if (verb == "up") {
            c.kind = InputCommand::Kind::Up;
            // A recording's up says where the pointer was lifted.
            if (words >> x) {
                // A first word that is no number is reported as a stray word: "5 up now" complains
                // about 'now', while "5 up 10" complains about the missing Y.
                if (!ParseCoordinate(x, &c.position.x))
                    return fail("unexpected " + Shown(x) + " at the end of the line");
                if (!(words >> y) || !ParseCoordinate(y, &c.position.y))
                    return fail("'up' takes no coordinates or two pixel coordinates X Y");
                // Without this flag the player lifts the pointer wherever it is by then.
                c.hasPosition = true;
            }
        } else if (verb == "button") {
            c.kind = InputCommand::Kind::Button;
            // The name is a single word; a second one falls to the leftover check below.
            if (!(words >> c.button)) return fail("'button' needs the name of a button");
        } else if (verb == "key") {
            c.kind = InputCommand::Kind::Key;
            std::string name, direction;
            if (!(words >> name >> direction) || (direction != "down" && direction != "up"))
                return fail("'key' needs a key name and down or up, as in '" + std::to_string(c.frame) +
                            " key Space down'");
            const std::optional<engine::Key> key = engine::KeyFromName(name);
            if (!key) return fail("unknown key " + Shown(name) + " (use " + engine::KeyNames() + ")");
            c.key = {*key, direction == "down"};
        } else if (verb == "pad") {
            c.kind = InputCommand::Kind::Pad;
            if (std::string why; !ParsePad(words, c.frame, &c.pad, &why)) return fail(why);
        } else if (verb == "screen") {
            c.kind = InputCommand::Kind::Screen;
            if (!(words >> x >> y) || !ParseScreenSide(x, &c.screen.x) || !ParseScreenSide(y, &c.screen.y))
                return fail("'screen' needs a width and a height in pixels (1 to " + std::to_string(kMaxScreenSide) +
                            ")");
        } else {
            return fail("unknown command " + Shown(verb) + " (use down, move, up, button, key, pad or screen)");
        }
        // One check serves every verb, since each branch has read just its own arguments: "5 down
        // 10 20 30" fails on '30'.
        if (words >> extra) return fail("unexpected " + Shown(extra) + " at the end of the line");
        script->commands.push_back(std::move(c));
    }
    // The player walks the list once, front to back, and needs ascending frames. The sort must be
    // stable, because lines of one frame act in script order: a move written before an up has to
    // stay before it.
    std::stable_sort(script->commands.begin(), script->commands.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.frame < b.frame; });
    return true;
}

bool ReadInputFile(const std::string& path, const std::string& what, std::string* text, std::string* error) {
    // Non-blocking, so a FIFO with no writer cannot hold the start; reads stop past the cap, so
    // /dev/zero or a huge file cannot fill memory.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        *error = "cannot read " + what + " " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Opening a directory for reading succeeds, so it has to be caught here, before the first
    // read.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(fd);
        *error = what + " " + path + " is a directory, not a file";
        return false;
    }
    // Once the file is open, blocking is switched back on: a pipe whose writer is slow then makes
    // read wait instead of failing with EAGAIN.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char buffer[8192];
    // The comparison lets the text grow past the cap by at most one buffer. A file of exactly the
    // cap is thus read to its end and accepted, while a longer one arrives visibly too long for
    // the parser to refuse.
    while (text->size() <= kMaxInputScriptBytes) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no error; the read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may change errno before the message is built.
            const int why = errno;
            close(fd);
            *error = "cannot read " + what + " " + path + ": " + std::strerror(why);
            return false;
        }
        if (n == 0) break;
        text->append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return true;
}

bool LoadInputScript(const std::string& path, InputScript* script, std::string* error) {
    std::string text;
    if (!ReadInputFile(path, "the input script", &text, error)) return false;
    // The path doubles as the file name in front of each parse error.
    return ParseInputScript(text, path, script, error);
}
