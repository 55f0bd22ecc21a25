/*
 * Turns an input script, one command per line, into a list ordered by frame. LoadInputScript reads
 * the whole file and passes its text to ParseInputScript, which stops at the first bad line and
 * reports it as file:line: reason. Commands parsed before that line stay in the script, so a
 * caller must not use it after a false return.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// The whole word must be consumed: from_chars alone would accept "12px" as 12.
bool ParseFloat(const std::string& word, float* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

// Refuses "0", "-3" and "5x". The output may already be written when this returns false.
bool ParseFrame(const std::string& word, std::int64_t* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return ec == std::errc() && ptr == end && *out >= 1;
}

}  // namespace

bool ParseInputScript(const std::string& text, const std::string& fileName, InputScript* script, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        *error = fileName + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        // A comment may also follow a command: "10 up # let go" is read as "10 up".
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameWord, verb;
        if (!(words >> frameWord)) continue;
        InputCommand c;
        c.line = number;
        if (!ParseFrame(frameWord, &c.frame)) return fail("'" + frameWord + "' is not a frame number (1 or more)");
        if (!(words >> verb)) return fail("a command (down, move, up or button) must follow the frame number");
        std::string x, y, extra;
        if (verb == "down" || verb == "move") {
            c.kind = verb == "down" ? InputCommand::Kind::Down : InputCommand::Kind::Move;
            if (!(words >> x >> y) || !ParseFloat(x, &c.position.x) || !ParseFloat(y, &c.position.y))
                return fail("'" + verb + "' needs two pixel coordinates X Y");
        } else if (verb == "up") {
            c.kind = InputCommand::Kind::Up;
        } else if (verb == "button") {
            c.kind = InputCommand::Kind::Button;
            if (!(words >> c.button)) return fail("'button' needs the name of a button");
        } else {
            return fail("unknown command '" + verb + "' (use down, move, up or button)");
        }
        // Catches surplus words for each verb in one place, such as the 5 in "30 up 5".
        if (words >> extra) return fail("unexpected '" + extra + "' at the end of the line");
        script->commands.push_back(std::move(c));
    }
    // The file may list frames in any order. The sort must be stable because a down and an up on
    // the same frame have to keep their written order, or the press would end before it began.
    std::stable_sort(script->commands.begin(), script->commands.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.frame < b.frame; });
    return true;
}

bool LoadInputScript(const std::string& path, InputScript* script, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read the input script " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseInputScript(text.str(), path, script, error);
}
