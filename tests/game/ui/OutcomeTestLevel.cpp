/*
 * Builds a test world whose levels are all of one kind and gives tests short calls to drive it.
 * The kind is turned into a level kit at construction, Open stores the starting values and boots a
 * scene, and Step carries a requested change through. Open has to come before the accessors for
 * the interface and the enemy, which dereference what the running level provides.
 */
#include "tests/game/ui/OutcomeTestLevel.h"

#include "game/fight/FightLinks.h"
#include "tests/support/level/TestLevel.h"

namespace {

TestLevelSetup KitFor(const OutcomeLevelKind& kind) {
    TestLevelSetup kit;
    // If several flags are set, the first in this order decides; with none set the kit keeps its
    // default kind.
    if (kind.onlyFighting)
        kit.kind = LevelKind::fightOnly;
    else if (kind.bonusFight)
        kit.kind = LevelKind::bonus;
    else if (kind.flyLevel)
        kit.kind = LevelKind::fly;
    return kit;
}

}  // namespace

OutcomeTestLevel::OutcomeTestLevel(OutcomeLevelKind kind)
    : world_(std::make_unique<TestWorld>(TestLevelBuildList(KitFor(kind)))) {}

void OutcomeTestLevel::Open(int index, const std::vector<std::pair<std::string, int>>& storedInts) {
    // The values go in before the boot so that the level finds them when it starts.
    for (const auto& [key, value] : storedInts) world_->store().SetInt(key, value);
    world_->Boot(index);
    world_->Step();
}

void OutcomeTestLevel::Step() { world_->Step(2); }

// Looked up at every call, since a reference kept across a scene change would point into the
// destroyed level.
InGameUI& OutcomeTestLevel::ui() { return *InGameUI::instance.get(); }
Enemy& OutcomeTestLevel::enemy() { return *level::Opponent(); }
int OutcomeTestLevel::activeScene() { return world_->engine().activeSceneIndex(); }
int OutcomeTestLevel::StoredInt(const std::string& key, int defaultValue) {
    return world_->store().GetInt(key, defaultValue);
}

std::string OutcomeTestLevel::StagePictureName(int index) { return "stage" + std::to_string(index); }
