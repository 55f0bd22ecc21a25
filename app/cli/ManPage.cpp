// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include "app/cli/OptionTable.h"
#include "app/cli/Options.h"

namespace {

// Roff text: a backslash and a minus written as roff expects, the table's line breaks left to
// roff's filling, and a line that would start with a control character guarded.
std::string Roff(std::string_view text) {
    // Works through the text one character at a time, so "-h" becomes "\-h" and a backslash
    // becomes "\e".
    std::string out;
    // Starts true because the callers put help, key and status texts at the start of a page line.
    bool lineStart = true;
    for (const char c : text) {
        // roff takes a leading dot or quote for a request and would drop the line; "\&" prints
        // nothing but makes it plain text.
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        lineStart = false;
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if (c == '\n') {
            out += '\n';
            lineStart = true;
        } else
            out += c;
    }
    return out;
}

// "\fB\-\-seed\fR \fIN\fR": the name bold, its argument italic, as the help spells it.
std::string RoffSpelling(const OptionRow& row) {
    // Each "\fB" or "\fI" is closed by "\fR", or the font would run on into the text that follows.
    std::string name = "\\fB" + Roff(row.name) + "\\fR";
    if (row.alias) name += ", \\fB" + Roff(row.alias) + "\\fR";
    if (!row.argument) return name;
    const std::string argument = "\\fI" + Roff(row.argument) + "\\fR";
    // Square brackets mark an argument that may be left out; with the equals sign inside them it
    // must be attached, as in "[=PROFILE]".
    switch (row.takes) {
        case OptionArgument::Required:
            return name + " " + argument;
        case OptionArgument::OptionalWord:
            return name + " [" + argument + "]";
        case OptionArgument::OptionalAttached:
            return name + "[=" + argument + "]";
        case OptionArgument::None:
            break;
    }
    return name;
}

}  // namespace

std::string ManPage() {
    // The version is joined in as a neighbouring literal, so BELLYBASH_VERSION must be a string
    // literal.
    std::string page = ".TH BELLYBASH 6 \"\" \"bellybash " BELLYBASH_VERSION "\" \"Games\"\n";
    // This text is roff already, its minus signs escaped by hand; passing it through Roff would
    // escape the backslashes again.
    page +=
        ".SH NAME\n"
        "bellybash \\- casual 3D runner and sumo fight game\n"
        ".SH SYNOPSIS\n"
        ".B bellybash\n"
        "[\\fIOPTION\\fR]...\n"
        ".SH DESCRIPTION\n"
        "A casual 3D game for one finger: walk a track fattening on burgers and thinning on\n"
        "cucumbers, then win a turn\\-based sumo fight by stopping a sweeping timing bar at the\n"
        "right moment.\n"
        "Without options the game opens its window; the options below also run it headless, let\n"
        "a built\\-in player play, record and replay games and check the level files.\n"
        ".PP\n"
        "An option's argument may also follow it after '=': \\fB\\-\\-seed=7\\fR.\n"
        ".SH OPTIONS\n";
    // .TP takes the next line as the tag and what follows as its indented paragraph, so a spelling
    // must stay on one line.
    for (const OptionRow& row : OptionRows()) page += ".TP\n" + RoffSpelling(row) + "\n" + Roff(row.help) + "\n";
    // No newline is added here: KeysText ends in one, which puts the next .SH at the start of a
    // line.
    page += ".SH CONTROLS\n" + Roff(KeysText());
    page += ".SH \"EXIT STATUS\"\n";
    for (const ExitStatus& status : ExitStatuses())
        page += ".TP\n.B " + std::to_string(status.code) + "\n" + Roff(status.meaning) + "\n";
    page +=
        ".SH FILES\n"
        ".TP\n"
        ".I $XDG_DATA_HOME/bellybash\n"
        "saved progress (\\fI~/.local/share/bellybash\\fR when \\fBXDG_DATA_HOME\\fR is unset),\n"
        "unless \\fB\\-\\-data\\-dir\\fR names another folder\n";
    return page;
}
