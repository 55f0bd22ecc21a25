/*
 * Runs the built program headless on a timed pointer script and judges the shop by what the
 * program prints. PlayScript prepares a data folder, starts the program and sorts its JSON output
 * into a ScriptRun of event lines, saved store and scene tree. The first test checks a full
 * purchase and selection, with ShopEvents reducing the analytics to comparable strings and
 * ActiveObjectNamed searching the scene. The second repeats the script with rewarded videos made
 * unavailable or failing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "tests/support/RunProgram.h"

// The shop driven from the command line as a player would: a pointer script presses its
// buttons by name in scene 2 of a fresh data folder holding 350 coins.
namespace {

// Frames are far enough apart for each rewarded video of the local SDK to end first.
constexpr const char* kScript =
    "20 button OnShopButtonPress\n"
    "40 button OnRandomUnlock_Coins_ButtonPress\n"
    "100 button OnEpicButtonPress\n"
    "110 button OnWatchVideoButtonPress_0\n"
    "430 button OnWatchVideoButtonPress_0\n"
    "750 button OnWatchVideoButtonPress_0\n"
    "1070 button OnSelectPlayerButtonPress_0\n"
    "1080 button OnCharcterSlection_1\n"
    "1090 button OnShopCloseButtonPress\n";

struct ScriptRun {
    std::vector<nlohmann::json> lines;
    nlohmann::json store;
    nlohmann::json scene;
};

ScriptRun PlayScript(const std::string& sdkOption) {
    const std::string dir = MakeTempFolder();
    std::string error;
    {
        // The inner block ends this store's life before the program opens the same folder, and
        // Save has written the coins by then.
        auto store = engine::SettingsStore::Open(dir, &error);
        EXPECT_TRUE(store) << error;
        store->SetInt("coins", 350);
        store->Save();
    }
    const std::string script = dir + "/shop.txt";
    // The temporary stream closes at the end of the statement, so the script is completely on disk
    // before the program reads it.
    std::ofstream(script) << kScript;
    // The 1120 frames leave 30 after the last scripted press at 1090, time for the shop to close
    // before the dumps.
    std::vector<std::string> args{"--headless", "--scene",    "2", "--input",        script,         "--frames",
                                  "1120",       "--data-dir", dir, "--print-events", "--dump-scene", "--dump-store"};
    if (!sdkOption.empty()) args.insert(args.end(), {"--sdk", sdkOption});
    const ProgramResult r = RunProgram(BELLYBASH_BINARY, args);
    // An ASSERT cannot be used in a function that returns a value, so a bad exit is recorded and
    // parsing goes on.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ScriptRun run;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        if (line.empty() || line[0] != '{') continue;
        nlohmann::json j = nlohmann::json::parse(line);
        // Events are known by "type" and the scene by "objects"; an object with neither is taken
        // as the store, so the order of these tests matters.
        if (j.contains("type"))
            run.lines.push_back(j);
        else if (j.contains("objects"))
            run.scene = j;
        else
            run.store = j;
    }
    return run;
}

// Searches depth first and goes into children even when their parent is inactive; the named
// object's own flag decides.
bool ActiveObjectNamed(const nlohmann::json& object, const std::string& name) {
    if (object.value("name", "") == name && object.value("active", false)) return true;
    for (const auto& child : object.value("children", nlohmann::json::array()))
        if (ActiveObjectNamed(child, name)) return true;
    return false;
}

std::vector<std::string> ShopEvents(const ScriptRun& run) {
    std::vector<std::string> seen;
    for (const auto& line : run.lines) {
        if (line["type"] != "analytics") continue;
        const std::string name = line["name"];
        if (name == "rvImpression") seen.push_back(name + " " + line["params"]["location"].get<std::string>());
        if (name == "skinUnlocked")
            seen.push_back(name + " " + line["params"]["sub"].get<std::string>() + " " +
                           line["params"]["purchaseType"].get<std::string>());
    }
    return seen;
}

}  // namespace

TEST(ShopInputScript, BuysADressUnlocksAStarDressAndClosesAsTheBoy) {
    const ScriptRun run = PlayScript("");
    const nlohmann::json& s = run.store;
    EXPECT_EQ(s.value("coins", -1), 50);
    EXPECT_EQ(s.value("commonDressCost", -1), 600);
    int bought = 0;
    // An unlocked dress stores its own index, so dress 3 is bought when Dress_CommonUnLocked3
    // holds 3. The default -1 can never match.
    for (int i = 1; i < 6; ++i)
        if (s.value("Dress_CommonUnLocked" + std::to_string(i), -1) == i) bought = i;
    EXPECT_GT(bought, 0) << "one random common dress unlocked";
    // Star dress 0 stores 0 when unlocked, so the default has to be -1 to tell that from a missing
    // key.
    EXPECT_EQ(s.value("Dress_EpicUnLocked0", -1), 0);
    EXPECT_EQ(s.value("DressEpicIncreament0", -1), 3);
    EXPECT_EQ(s.value("SelecetedDressEpic_", -1), 0);
    // Wearing the star dress clears the common choice to -1. The default 0 makes a missing key
    // fail here.
    EXPECT_EQ(s.value("SelecetedDressCommon_", 0), -1);
    EXPECT_EQ(s.value("genders", 0), 1);

    bool boyShown = false;
    for (const auto& object : run.scene["objects"]) boyShown = boyShown || ActiveObjectNamed(object, "Boy");
    EXPECT_TRUE(boyShown) << "the boy's body is shown once the shop closes";

    std::vector<std::string> expected{"rvImpression Girl_Dress_HotShop_UnlockRandom", "skinUnlocked hot coins"};
    for (int n = 1; n <= 6; ++n)
        expected.push_back("rvImpression Girl_Dress_StarShop_" + std::to_string(n) + "_Unlock");
    expected.push_back("skinUnlocked star RV");
    // Comparing whole lists also catches an extra, missing or reordered event.
    EXPECT_EQ(ShopEvents(run), expected);
}

TEST(ShopInputScript, NoVideoOrAClosedVideoUnlocksNothing) {
    for (const char* option : {"rewarded=none", "rewarded=fail"}) {
        SCOPED_TRACE(option);
        const ScriptRun run = PlayScript(option);
        // -1 is the default, so this passes when the unlock key was not written.
        EXPECT_EQ(run.store.value("Dress_EpicUnLocked0", -1), -1);
        EXPECT_EQ(run.store.value("DressEpicIncreament0", 0), 0);
        EXPECT_EQ(run.store.value("coins", -1), 50) << "the coin purchase still went through";
    }
}
