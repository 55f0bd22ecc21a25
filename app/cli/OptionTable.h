#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/Options.h"

// The command line's options, one row each: the parser, --help and a recording's header all read
// this table, so an option is added or changed in one place.

// How an option takes its argument; every argument may also be attached: --seed=7.
enum class OptionArgument {
    None,              // --headless
    Required,          // --seed N
    OptionalWord,      // --check-levels [DIR]: the next word unless it is an option
    OptionalAttached,  // --autoplay[=PROFILE]: only as =PROFILE
};

// What --replay does with an option given beside it.
enum class InReplay {
    Kept,      // any replay takes it as given
    Recorded,  // the recording decides it: refused
    Headless,  // needs the window a replay never opens: refused
    OwnInput,  // a second source of input or a second recording: refused
};

using OptionValue = std::optional<std::string>;

// How a recording's header keeps an option, on a line "# KEY VALUE".
struct RecordedLine {
    const char* key = nullptr;  // null: the option has no line of its own
    // The line's VALUE for a game run with `options`, or nullopt to write no line.
    std::optional<std::string> (*write)(const Options& options) = nullptr;
    // Reads VALUE back into `options`; null: the option's own parser reads it, as on the command
    // line. On a fault, `why` says what the line needs ("needs a whole number").
    bool (*read)(const std::string& value, Options* options, std::string* why) = nullptr;
};

struct OptionRow {
    const char* name = "";           // "--seed"
    const char* alias = nullptr;     // another spelling ("-h"), or null
    const char* argument = nullptr;  // what the argument is in the help ("N", "DIR"), or null
    OptionArgument takes = OptionArgument::None;
    // The help text; '\n' starts a line of its own, indented under the first.
    const char* help = "";
    // Sets what the option stands for; `value` is nullopt when no argument came. On a fault
    // returns false, with `why` left empty to use `needs` or set to a sentence of its own.
    bool (*set)(Options& options, const OptionValue& value, std::string* why) = nullptr;
    const char* needs = "";  // what a refused argument lacks: "needs a whole number"
    InReplay inReplay = InReplay::Kept;
    RecordedLine recorded = {};
};

// Every option, in the order --help lists them; for a generator of the manual page as well.
std::span<const OptionRow> OptionRows();
// The row named `name` (its name or alias), or null.
const OptionRow* FindOption(std::string_view name);

// How the option is written with its argument, as the help shows it: "--check-levels [DIR]".
std::string OptionSpelling(const OptionRow& row);
// How a refused argument is named in the error line: "--seed", "--autoplay=".
std::string OptionShownName(const OptionRow& row);

struct ExitStatus {
    int code;
    const char* meaning;
};
// The exit statuses the executable ends with, as --help lists them.
std::span<const ExitStatus> ExitStatuses();

// The row a recording header keeps under `key`, or null.
const OptionRow* FindRecordedOption(std::string_view key);
// A recording header's VALUE for `row` read into `options`; false with `why` on a fault.
bool ReadRecordedOption(const OptionRow& row, const std::string& value, Options* options, std::string* why);
