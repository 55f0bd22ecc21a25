/*
 * Boots a level scene with chosen stored values, applies a row of presses and checks which mission
 * events and interstitial requests came out. Each visit has a world of its own, and values are
 * stored before the boot. The records are never cleared during a visit, so the expected lists run
 * across every level it passes through.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/game/services/ServicesTestScene.h"

// The mission events of whole level visits through the shipped scenes and the level's own
// outcome and button handlers.
namespace {

enum class Press { Win, Lose, Next, Retry, Quit };

struct Visit {
    const char* name;
    int bootScene;
    std::vector<std::pair<std::string, int>> stored;  // written before the boot
    std::vector<Press> presses;
    std::vector<std::string> missionEvents;
    std::vector<std::string> interstitials;
};

std::string Event(const char* name, const char* type, int id, const char* startType) {
    return std::string(name) + "{missionType=" + type + ",missionID=" + std::to_string(id) +
           ",missionStartedType=" + startType + "}";
}

// Fetches the interface anew for each press, because Next, Retry and Quit can bring in another
// scene with its own InGameUI, and a reference kept from the press before would point into the old
// one.
void Apply(TestWorld& world, Press press) {
    InGameUI& ui = *InGameUI::instance;
    switch (press) {
        case Press::Win:
            ui.win();
            break;
        case Press::Lose:
            ui.lose();
            break;
        case Press::Next:
            ui.OnNextButtonpress();
            break;
        case Press::Retry:
            ui.OnRetryButtonpress();
            break;
        // Closing the app mid-level and opening it on the same scene.
        case Press::Quit:
            world.engine().LoadScene(world.engine().activeSceneIndex());
            break;
    }
    // Two frames let a scene load asked for by the press take place and the new level send its
    // start event before the next press.
    world.Step(2);
}

// For an interstitial the record's name is the location it was requested at.
std::vector<std::string> Interstitials(const engine::RecordingSdk& sdk) {
    std::vector<std::string> locations;
    for (const engine::SdkRecord& r : sdk.records())
        if (r.call == engine::SdkCall::Interstitial) locations.push_back(r.name);
    return locations;
}

}  // namespace

TEST(ShippedLevelOutcome, VisitsSendTheirMissionEventsAndInterstitials) {
    // The longest visit stores an event level number of 3 and begins as level 4. The win and Next
    // lead to a bonus fight with ID 5, and Quit reloads that scene with no outcome, so it starts
    // again as "midlevelretry" with the ID unchanged. Interstitials follow the outcomes of normal
    // levels only: the bonus win asks for none, and neither does a retry without an outcome.
    const std::vector<Visit> visits = {
        {"lose, retry",
         2,
         {},
         {Press::Lose, Press::Retry},
         {Event("missionStarted", "level", 1, "new"), Event("missionFailed", "level", 1, "new"),
          Event("missionStarted", "level", 1, "retry")},
         {"LevelFailed"}},
        {"fall off the track, retry",
         2,
         {},
         {Press::Retry},
         {Event("missionStarted", "level", 1, "new"), Event("missionStarted", "level", 1, "midretry")},
         {}},
        {"win, Next",
         2,
         {},
         {Press::Win, Press::Next},
         {Event("missionStarted", "level", 1, "new"), Event("missionCompleted", "level", 1, "new"),
          Event("missionStarted", "level", 2, "new")},
         {"LevelComplete"}},
        {"bonus fight reached by Next, then quit",
         5,
         {{PrefKeys::looplevels, 5}, {PrefKeys::levelnumber, 4}, {PrefKeys::eventlevelnumber, 3}},
         {Press::Win, Press::Next, Press::Quit},
         {Event("missionStarted", "level", 4, "new"), Event("missionCompleted", "level", 4, "new"),
          Event("missionStarted", "bonus", 5, "new"), Event("missionStarted", "bonus", 5, "midlevelretry")},
         {"LevelComplete"}},
        {"bonus fight won: no interstitial",
         6,
         {},
         {Press::Win},
         {Event("missionStarted", "bonus", 1, "new"), Event("missionCompleted", "bonus", 1, "new")},
         {}},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.name);
        TestWorld world;
        // The level takes its number and start type from the store as it starts, so values written
        // after the boot would come too late for the first event.
        for (const auto& [key, value] : visit.stored) world.store().SetInt(key, value);
        // An assertion, not an expectation: without a booted scene, Apply would dereference an
        // empty InGameUI::instance.
        ASSERT_TRUE(world.Boot(visit.bootScene));
        world.Step();
        for (Press press : visit.presses) Apply(world, press);
        EXPECT_EQ(DescribeMissionEvents(world.sdk()), visit.missionEvents);
        EXPECT_EQ(Interstitials(world.sdk()), visit.interstitials);
    }
}
