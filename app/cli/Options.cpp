/*
 * Turns the command line into Options by walking the words once, looking each up in the option
 * table and letting its row store the value. The first fault ends the walk and comes back as a
 * sentence in the result's error. The small queries below it sort a parsed command line by the
 * kind of run it asks for.
 */
#include "app/cli/Options.h"

#include "app/cli/OptionTable.h"

namespace {

// A single dash does not count, so in "--frames -5" the -5 reaches the setter, which refuses it.
bool IsOptionWord(const std::string& word) { return word.rfind("--", 0) == 0; }

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // --opt=value and --opt value are the same option.
        const std::size_t equals = IsOptionWord(word) ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, equals);
        OptionValue value;
        if (equals != std::string::npos) value = word.substr(equals + 1);
        const OptionRow* row = FindOption(name);
        if (!row) return fail("unknown option '" + word + "' (see --help)");
        // A following option is never taken for an argument.
        const bool nextIsArgument = !value && i + 1 < args.size() && !IsOptionWord(args[i + 1]);
        if (row->takes == OptionArgument::None && value) return fail(name + " takes no value");
        // An attached-only option is left out: in "--autoplay casual" the second word is looked up
        // as an option and refused.
        if ((row->takes == OptionArgument::Required || row->takes == OptionArgument::OptionalWord) && nextIsArgument)
            value = args[++i];
        std::string why;
        if (!row->set(result.options, value, &why))
            return fail(OptionShownName(*row) + " " + (why.empty() ? row->needs : why));
        // The table's name is kept, so "-h" is listed as "--help".
        result.options.given.push_back(row->name);
    }
    return result;
}

bool PlaysTheGame(const Options& o) {
    return !o.help && !o.man && !o.version && !o.checkLevels && !o.balance && o.replayFile.empty();
}

bool PlayedInTheWindow(const Options& o) {
    // Tests whether --frames was given, so "--frames 0" counts as scripted too.
    return PlaysTheGame(o) && !o.headless && !o.frames && o.inputFile.empty() && o.screenshotFile.empty();
}

engine::LocalSdkSettings WithSdkOptions(const Options& options, engine::LocalSdkSettings settings) {
    if (options.sdkRewarded.empty()) return settings;
    settings.rewardedReady = options.sdkRewarded != "none";
    settings.rewardedClosedEarly = options.sdkRewarded == "fail";
    return settings;
}
