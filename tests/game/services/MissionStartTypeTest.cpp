/*
 * Plays short runs of level starts, outcomes and Next presses and checks the mission events they
 * send and the stored numbers behind them. All actions of one scenario share a world, so the
 * preferences written by one action decide the start type of the next level start. The other tests
 * look at the steps in between: which text a stored number stands for, what an unknown number
 * does, and which numbers a start and an outcome leave in the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "game/services/MissionStartTypes.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/game/services/ServicesTestScene.h"

namespace {

using Levels = std::vector<std::string>;

enum class ActionKind { Start, Win, Lose, Next };

// Start loads (or reloads) a level scene; the outcomes and Next act on the level being played,
// the way the outcome screens drive the state machines.
struct Action {
    ActionKind kind;
    // Read only for Start; the other kinds act on whatever level is loaded and ignore it.
    int scene = 0;
};

const Action startNormal{ActionKind::Start, ServicesTestLevels::normal};
const Action startBonus{ActionKind::Start, ServicesTestLevels::bonus};
const Action win{ActionKind::Win};
const Action lose{ActionKind::Lose};
const Action next{ActionKind::Next};

// The events are the exact list for the whole run, so an extra or missing mission event fails the
// scenario as surely as a wrong one.
struct Scenario {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> events;
};

// Normal levels and bonus fights have separate handlers, which store their result under separate
// keys: condition for the first, eventwinbonus for the second. Calling the wrong pair would leave
// the level's own key unchanged.
void Outcome(InGameUI& ui, bool won) {
    if (ui.IsBonusFightLevel())
        won ? ui.EventBonusWinCondition() : ui.EventBonusFailCondition();
    else
        won ? ui.WinCondition() : ui.FailCondition();
}

// Raises the event level number by one, counting a missing value as 0, and then resets the start
// type of the current level's kind. After one Next the number goes from 0 to 1 and the scenarios
// expect mission ID 2 with type "new".
void Next(InGameUI& ui) {
    engine::Prefs::SetInt(PrefKeys::eventlevelnumber, engine::Prefs::GetInt(PrefKeys::eventlevelnumber, 0) + 1);
    if (ui.IsBonusFightLevel())
        ui.EventBonusSetCondition(true);
    else
        ui.SetCondition(0);
}

// Runs the actions in order and returns the mission events as text. The world is created by the
// first Start and kept to the end, so both the store and the SDK records build up over the run.
std::vector<std::string> Play(const std::vector<Action>& actions) {
    std::unique_ptr<TestWorld> world;
    for (const Action& action : actions) {
        if (action.kind == ActionKind::Start) {
            // Only the first Start boots. A later one loads into the same world, because a fresh
            // world would have an empty store and every start would come out as "new".
            if (!world)
                world = BootServicesLevel(action.scene);
            else
                LoadServicesLevel(*world, action.scene);
            continue;
        }
        // Looked up for each action, since a Start replaces the level and its interface. It is
        // empty when an outcome or Next comes before the first Start; that is reported as a
        // failure instead of being dereferenced.
        InGameUI* ui = InGameUI::instance.get();
        if (!ui) {
            ADD_FAILURE() << "no level is being played";
            continue;
        }
        if (action.kind == ActionKind::Next)
            Next(*ui);
        else
            Outcome(*ui, action.kind == ActionKind::Win);
    }
    return world ? DescribeMissionEvents(world->sdk()) : std::vector<std::string>{};
}

// Must match the output of DescribeEvents character for character, including the parameter order,
// for example "missionStarted{missionType=level,missionID=1,missionStartedType=new}".
std::string Event(const std::string& name, const std::string& type, int id, const std::string& startType) {
    return name + "{missionType=" + type + ",missionID=" + std::to_string(id) + ",missionStartedType=" + startType +
           "}";
}
std::string Started(const std::string& type, int id, const std::string& startType) {
    return Event("missionStarted", type, id, startType);
}
std::string Completed(const std::string& type, int id, const std::string& startType) {
    return Event("missionCompleted", type, id, startType);
}
std::string Failed(const std::string& type, int id, const std::string& startType) {
    return Event("missionFailed", type, id, startType);
}

}  // namespace

TEST(MissionStartType, ScenariosSendTheirMissionEventsInOrder) {
    // An outcome event repeats the type of its start, and the outcome then decides the next type.
    // In "lose, retry" the first start finds nothing stored and is "new", the failure is still
    // "new", and the loss stores 1, so the second start is "retry". Two starts with no outcome
    // between them count as a quit: "midretry" in a normal level, "midlevelretry" in a bonus
    // fight. The mission ID stays the same until a Next.
    const std::vector<Scenario> scenarios = {
        {"first launch", {startNormal}, {Started("level", 1, "new")}},
        {"lose, retry",
         {startNormal, lose, startNormal},
         {Started("level", 1, "new"), Failed("level", 1, "new"), Started("level", 1, "retry")}},
        {"fall off the track, retry",
         {startNormal, startNormal},
         {Started("level", 1, "new"), Started("level", 1, "midretry")}},
        {"win, relaunch without Next",
         {startNormal, win, startNormal},
         {Started("level", 1, "new"), Completed("level", 1, "new"), Started("level", 1, "replay")}},
        {"win, Next",
         {startNormal, win, next, startNormal},
         {Started("level", 1, "new"), Completed("level", 1, "new"), Started("level", 2, "new")}},
        {"quit, then lose and retry",
         {startNormal, startNormal, lose, startNormal},
         {Started("level", 1, "new"), Started("level", 1, "midretry"), Failed("level", 1, "midretry"),
          Started("level", 1, "retry")}},
        {"lose, Next",
         {startNormal, lose, next, startNormal},
         {Started("level", 1, "new"), Failed("level", 1, "new"), Started("level", 2, "new")}},
        {"bonus fight reached by Next, then quit",
         {startNormal, win, next, startBonus, startBonus},
         {Started("level", 1, "new"), Completed("level", 1, "new"), Started("bonus", 2, "new"),
          Started("bonus", 2, "midlevelretry")}},
        {"bonus win, relaunch",
         {startBonus, win, startBonus},
         {Started("bonus", 1, "new"), Completed("bonus", 1, "new"), Started("bonus", 1, "replay")}},
        {"bonus lose, retry",
         {startBonus, lose, startBonus},
         {Started("bonus", 1, "new"), Failed("bonus", 1, "new"), Started("bonus", 1, "retry")}},
        {"bonus outcome repeats the start's type",
         {startBonus, startBonus, win},
         {Started("bonus", 1, "new"), Started("bonus", 1, "midlevelretry"), Completed("bonus", 1, "midlevelretry")}},
        {"bonus win, Next, next bonus fight",
         {startBonus, win, next, startBonus},
         {Started("bonus", 1, "new"), Completed("bonus", 1, "new"), Started("bonus", 2, "new")}},
        {"a bonus fight between leaves the normal level's quit on record",
         {startNormal, startBonus, startNormal},
         {Started("level", 1, "new"), Started("bonus", 1, "new"), Started("level", 1, "midretry")}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        EXPECT_EQ(Play(scenario.actions), scenario.events);
    }
}

TEST(MissionStartType, StoredValuesNameTheirStartTypes) {
    struct Case {
        int stored;
        const char* condition;
        const char* eventwinbonus;
    };
    // The numbers 1 and 2 swap meaning between the two keys: 1 is "retry" for condition but
    // "replay" for eventwinbonus, and 2 is the reverse. Outside 0 to 3 they differ again, with no
    // text for condition and "replay" for eventwinbonus.
    const std::vector<Case> cases = {
        {0, "new", "new"}, {1, "retry", "replay"}, {2, "replay", "retry"}, {3, "midretry", "midlevelretry"},
        {4, "", "replay"}, {-1, "", "replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(MissionStart::ConditionType(c.stored), c.condition);
        EXPECT_EQ(MissionStart::BonusType(c.stored), c.eventwinbonus);
    }
}

TEST(MissionStartType, UnknownStoredConditionSendsNoStartEvent) {
    // Built by hand instead of through BootServicesLevel, because the condition has to be in the
    // store before the level boots and reads it.
    auto world = std::make_unique<TestWorld>(ServicesTestLevels::Levels());
    // 7 lies outside 0 to 3, so it maps to an empty start type.
    world->store().SetInt(PrefKeys::condition, 7);
    world->Boot(ServicesTestLevels::normal);
    world->Step();
    EXPECT_EQ(world->sdk().Count("missionStarted"), 0);
    EXPECT_EQ(world->store().GetInt(PrefKeys::played, 0), 1) << "the start is still on record";
}

TEST(MissionStartType, OutcomesStoreTheNextStartType) {
    struct Case {
        const char* name;
        int scene;
        bool won;
        const char* key;
        int expected;
    };
    // The expected numbers are read back by the next start: a normal win leaves 2 and a bonus win
    // leaves 1, both "replay"; a normal loss leaves 1 and a bonus loss leaves 2, both "retry".
    const std::vector<Case> cases = {
        {"normal win", ServicesTestLevels::normal, true, PrefKeys::condition, 2},
        {"normal loss", ServicesTestLevels::normal, false, PrefKeys::condition, 1},
        {"bonus win", ServicesTestLevels::bonus, true, PrefKeys::eventwinbonus, 1},
        {"bonus loss", ServicesTestLevels::bonus, false, PrefKeys::eventwinbonus, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = BootServicesLevel(c.scene);
        const bool bonus = c.scene == ServicesTestLevels::bonus;
        // A normal start marks itself in played. A bonus fight leaves that key alone and stores 3
        // under eventwinbonus instead, which is why a bonus fight in between does not erase a
        // normal level's quit.
        EXPECT_EQ(world->store().GetInt(PrefKeys::played, 0), bonus ? 0 : 1);
        if (bonus) {
            EXPECT_EQ(world->store().GetInt(PrefKeys::eventwinbonus, 0), 3) << "a started bonus fight";
        }
        Outcome(*InGameUI::instance, c.won);
        // The fallback of -1 matches no expected value, so a key that was never written fails the
        // case.
        EXPECT_EQ(world->store().GetInt(c.key, -1), c.expected);
        // For a normal level this is the change from 1 back to 0. Without it, the start after a
        // win or loss would look like one after a quit.
        EXPECT_EQ(world->store().GetInt(PrefKeys::played, 0), 0);
    }
}
