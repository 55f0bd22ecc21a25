/*
 * Builds the --help text from the option table: a wrapped synopsis, one aligned entry per option,
 * the exit statuses and the keys. The manual page shares the same key text.
 */
#include <string>

#include "app/cli/OptionTable.h"
#include "app/cli/Options.h"

namespace {

constexpr std::size_t kSynopsisWidth = 100;
constexpr std::size_t kHelpColumn = 20;   // where each option's help starts
constexpr std::size_t kStatusColumn = 6;  // and each exit status's meaning

// "  --seed N          seed of ...": the help's lines after the first indented under it.
void AddEntry(std::string* text, const std::string& spelling, const std::string& help, std::size_t column) {
    // "  --seed N" is 10 characters, so 10 spaces bring its help to column 20. A spelling that
    // reaches the column gets two spaces instead, and its help starts further right.
    std::string line = "  " + spelling;
    line += line.size() < column ? std::string(column - line.size(), ' ') : "  ";
    for (const char c : help) line += c == '\n' ? "\n" + std::string(column, ' ') : std::string(1, c);
    *text += line + "\n";
}

}  // namespace

std::string UsageText() {
    const std::string start = "usage: bellybash";
    std::string text = start;
    std::size_t lineStart = 0;
    for (const OptionRow& row : OptionRows()) {
        const std::string item = " [" + OptionSpelling(row) + "]";
        // Breaks before an item that would pass the limit, so no spelling is split.
        if (text.size() - lineStart + item.size() > kSynopsisWidth) {
            text += "\n" + std::string(start.size(), ' ');
            // Points at the first space of the indent, so the indent counts towards the new line's
            // width.
            lineStart = text.size() - start.size();
        }
        text += item;
    }
    text += "\n\n  An option's argument may also follow it after '=': --seed=7.\n\n";
    for (const OptionRow& row : OptionRows()) {
        const std::string alias = row.alias ? std::string(", ") + row.alias : std::string();
        AddEntry(&text, OptionSpelling(row) + alias, row.help, kHelpColumn);
    }
    text += "\nexit status:\n";
    for (const ExitStatus& status : ExitStatuses())
        AddEntry(&text, std::to_string(status.code), status.meaning, kStatusColumn);
    text += "\n";
    // Copies the text line by line to indent each by two spaces.
    for (const char* line = KeysText(); *line;) {
        const char* end = line;
        while (*end && *end != '\n') ++end;
        text += "  " + std::string(line, end) + "\n";
        // Steps over a line break but stays on the terminator, which ends the loop.
        line = *end ? end + 1 : end;
    }
    return text;
}

// Each line must end in a line break, as the manual page puts a heading straight after it.
const char* KeysText() {
    return "Keys: hold Space or an arrow to walk, Left/Right steer, Space stops the timing bar,\n"
           "Enter presses the screen's main button, Escape closes a popup or pauses, P pauses,\n"
           "a click resumes, M turns sound off and on, F11 fullscreen, F12 saves a screenshot.\n";
}
