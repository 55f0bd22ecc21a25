// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Locale.h"
#include "engine/ui/Text.h"

namespace {

// Builds a catalogue from text that is expected to be well formed. A parse failure is recorded
// with its message but does not stop the test, so the checks that follow run on whatever the
// catalogue holds.
engine::Catalogue Parsed(const std::string& tsv) {
    engine::Catalogue catalogue;
    std::string error;
    EXPECT_TRUE(catalogue.Parse(tsv, "de.tsv", &error)) << error;
    return catalogue;
}

// A doubled backslash puts a backslash and an n in the file text, which Parse turns into a real
// line break. One entry ends in \r\n, so the carriage return must not end up in its translation.
const char* const kGerman =
    "# comments and blank lines are skipped\n"
    "\n"
    "PLAY\tSPIELEN\n"
    "LEVEL %d\tLEVEL %d\n"
    "+%d Burgers\t+%d Burger\n"
    "%d of %d\t%d von %d\n"
    "Two\\nlines\tZwei\\nZeilen\r\n"
    "The policy opens here:\tDie Seite öffnet sich hier:\n";

TEST(CatalogueTest, TranslatesWholeTextsAndNumbersThroughPatterns) {
    const engine::Catalogue de = Parsed(kGerman);
    struct Case {
        const char* source;
        const char* shown;
        // What Covers returns. It is separate from the shown text because Translate hands back an
        // unknown text unchanged, which looks the same as an entry translated to itself, such as
        // LEVEL 12.
        bool covered;
    };
    // A number in the text is matched by %d and carried into the translation: "3 of 10" fits "%d
    // of %d" and fills "%d von %d". In a block of lines, one unknown line makes the whole block
    // uncovered while the known lines are still translated.
    const Case cases[] = {
        {"PLAY", "SPIELEN", true},
        {"LEVEL 12", "LEVEL 12", true},
        {"+2 Burgers", "+2 Burger", true},
        {"3 of 10", "3 von 10", true},
        {"Two\nlines", "Zwei\nZeilen", true},
        {"37.5", "37.5", true},  // numbers and signs need no entry
        {"75%", "75%", true},
        {"", "", true},
        // A block put together from lines goes line by line; an address stays as it is.
        {"The policy opens here:\nhttps://example.org/p", "Die Seite öffnet sich hier:\nhttps://example.org/p", true},
        {"Missing", "Missing", false},  // shown in English, and reported
        {"LEVEL", "LEVEL", false},      // a pattern needs its number
        {"PLAY\nMissing", "SPIELEN\nMissing", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(de.Translate(c.source), c.shown) << c.source;
        EXPECT_EQ(de.Covers(c.source), c.covered) << c.source;
    }
    // This is the fourth entry of the file but comes first here, as it would in byte order, where
    // % precedes + and the letters.
    EXPECT_EQ(de.Sources().front(), "%d of %d");
}

TEST(CatalogueTest, RefusesAMalformedFileNamingItsLine) {
    struct Case {
        const char* tsv;
        const char* error;
    };
    const Case cases[] = {
        {"PLAY SPIELEN\n", "de.tsv:1: needs a tab between the English text and its translation"},
        {"A\tB\n\nA\tC\n", "de.tsv:3: repeats an English text of an earlier line"},
        {"A\tB\tC\n", "de.tsv:1: has more than one tab"},
        {"\tB\n", "de.tsv:1: has an empty English text or translation"},
        {"LEVEL %d\tLEVEL\n", "de.tsv:1: the translation needs as many %d as \"LEVEL %d\""},
        {"A\\x\tB\n", "de.tsv:1: has a backslash that is not \\n, \\t or \\\\"},
        {"A\t\xC3\n", "de.tsv: is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        // Starts from a catalogue with one known entry, so the last check can show that a failed
        // Parse neither clears nor partly replaces the content.
        engine::Catalogue catalogue = Parsed("KEPT\tBEHALTEN\n");
        std::string error;
        EXPECT_FALSE(catalogue.Parse(c.tsv, "de.tsv", &error)) << c.tsv;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(catalogue.Translate("KEPT"), "BEHALTEN") << "a refused file keeps what was there";
    }
    engine::Catalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.Load("/nonexistent/de.tsv", &error));
    EXPECT_EQ(error, "/nonexistent/de.tsv cannot be read");
}

// The Text object is never told of a language change: shown must look at the active catalogue
// whenever it is asked, while the text field keeps the source string that serves as the key.
TEST(CatalogueTest, TextsShowTheActiveLanguageAndFollowItsChanges) {
    engine::Text text;
    text.text = "PLAY";
    EXPECT_EQ(text.shown(), "PLAY");
    engine::SetActiveCatalogue(Parsed(kGerman));
    EXPECT_EQ(text.shown(), "SPIELEN");
    text.text = "LEVEL 4";
    EXPECT_EQ(text.shown(), "LEVEL 4");
    text.text = "Missing";
    EXPECT_EQ(text.shown(), "Missing");
    text.text = "PLAY";
    engine::SetActiveCatalogue(Parsed("PLAY\tJUGAR\n"));
    EXPECT_EQ(text.shown(), "JUGAR");
    // An empty catalogue brings back the source text. It also clears the shared setting, which
    // would otherwise reach later tests in the same process.
    engine::SetActiveCatalogue({});
    EXPECT_EQ(text.shown(), "PLAY");
    EXPECT_EQ(text.text, "PLAY") << "the game's own text stays English";
}

// The order is lcAll, lcMessages, then lang. The first one that is neither null nor empty decides
// alone, even when it names no language, and the search does not go on to the next.
TEST(LocaleTest, TakesTheLanguageFromTheFirstLocaleVariableSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        // The part before any _, . or @, in lower case: "es_ES@euro" gives "es". Empty when the
        // value is no language code.
        const char* language;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"}, {nullptr, "es_ES@euro", "de_DE.UTF-8", "es"},
        {"pt_BR", "es_ES", "de_DE", "pt"},       {"", "", "fr", "fr"},  // an empty variable counts as unset
        {"C.UTF-8", nullptr, "de_DE", ""},                              // C decides, and names no language
        {nullptr, nullptr, "POSIX", ""},         {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "DE", "de"},          {nullptr, nullptr, "../etc", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LanguageOfEnvironment(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lang ? c.lang : "(unset)");
}

}  // namespace
