// The purse (game/shell/Purse.cpp) is the one writer of the coin balance, checked on the source
// tree: no other file writes the stored "coins" key or the interface's live copy of it, so no
// spender or reward can keep arithmetic of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = BELLYBASH_SOURCE_DIR;
const std::string kPurse = "game/shell/Purse.cpp";

struct Write {
    std::string file;
    int line;
    std::string text;
};

// Lines of the layered folders' sources that write the balance: a store write of the coins key,
// or (where the live copy lives, in the game and its content) an assignment to a member `coins`.
std::vector<Write> CoinWrites() {
    const std::regex storeWrite(R"(Set(Int|Float|String)\s*\(\s*(PrefKeys::coins|"coins")\s*,)");
    const std::regex liveWrite(R"((\.|->)coins\s*([-+*/]?=)(?!=))");
    std::vector<Write> found;
    for (const char* top : {"engine", "game", "content", "app"}) {
        const bool holdsLiveCopy = std::string(top) == "game" || std::string(top) == "content";
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), kRoot).generic_string();
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string text; std::getline(in, text);) {
                ++number;
                if (std::regex_search(text, storeWrite) || (holdsLiveCopy && std::regex_search(text, liveWrite)))
                    found.push_back({file, number, text});
            }
        }
    }
    return found;
}

}  // namespace

TEST(CoinWriters, OnlyThePurseWritesTheBalance) {
    std::set<std::string> purseWrites;
    std::vector<std::string> faults;
    for (const Write& w : CoinWrites()) {
        if (w.file == kPurse)
            purseWrites.insert(w.text);
        else
            faults.push_back(w.file + ":" + std::to_string(w.line) + ": " + w.text);
    }
    // The purse's own write is found, so a scan that matched nothing cannot pass.
    EXPECT_FALSE(purseWrites.empty()) << "no write of the coins key found in " << kPurse;
    EXPECT_TRUE(faults.empty()) << "write the balance through the purse (" << kPurse << "):\n"
                                << ::testing::PrintToString(faults);
}
