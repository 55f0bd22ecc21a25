/*
 * Turns a setup into a level built from the game's prefabs, boots it in a TestWorld and hands out
 * its main pieces. The setup becomes a level description, then a scene builder that the build list
 * holds under every level index, so a reload builds the same level again. Booting has a fixed
 * order: stored preferences, boot, the test's hook, one frame, and then the enemy is switched off
 * if asked. TestLevel looks its pieces up at each call instead of keeping pointers, so they follow
 * a reload.
 */
#include "tests/support/level/TestLevel.h"

#include <stdexcept>

#include "content/LevelScene.h"
#include "content/level/TrackItemTypes.h"
#include "content/prefabs/track/TrackItemPlaceholder.h"
#include "content/prefabs/track/TrackItemPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightLinks.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"

namespace {

// Taken out of the level before anything in it wakes: hidden first, so nothing of it is
// created, then queued for removal at the end of the first frame.
void TakeOut(engine::GameObject* object) {
    // Callers pass FindByName's result straight in, so a piece the level does not have is simply
    // skipped.
    if (!object) return;
    object->SetActive(false);
    engine::Destroy(object);
}

// Stops the test with the name of the absent piece instead of letting it go on with a null
// reference.
template <typename T>
T& Required(T* piece, const char* what) {
    if (!piece) throw std::logic_error(std::string("the test level has no ") + what);
    return *piece;
}

}  // namespace

// Copies the links as they stand now, null where there is no such piece. The copies do not follow
// a reload, so call this again after one.
void LevelPieces::TakeLevelPieces() {
    ui = InGameUI::instance.get();
    manager = level::Manager();
    fighter = level::Fighter();
    enemy = level::Opponent();
}

// Searches the given scene by name and does not rely on InGameUI::instance.
InGameUI* BuiltInterface(engine::Scene& scene) {
    engine::GameObject* canvas = scene.FindByName("Canvas");
    return canvas ? canvas->GetComponent<InGameUI>() : nullptr;
}

LevelDescription TestLevelDescription(const TestLevelSetup& setup) {
    LevelDescription level;
    level.file = "test level";
    level.onlyFighting = setup.kind == LevelKind::fightOnly;
    level.isBonus = setup.kind == LevelKind::bonus;
    level.isFlying = setup.kind == LevelKind::fly;
    // Fight-only and bonus levels keep the description's default track, so the setup's items and
    // trackLength have no effect there.
    if (setup.kind == LevelKind::normal || setup.kind == LevelKind::fly) {
        level.trackLength = setup.trackLength;
        // The default length of 30 puts the finish of a normal level at 28; a fly level gets 0.
        level.finishZ = setup.kind == LevelKind::normal ? setup.trackLength - 2.0f : 0.0f;
        level.items = setup.items;
    }
    return level;
}

void BuildTestLevel(engine::Scene& scene, const TestLevelSetup& setup) {
    BuildLevelScene(scene, TestLevelDescription(setup));
    if (!setup.withRunner) {
        // The switch has to be moved out before TakeOut, or it would be hidden and removed along
        // with its parent.
        if (engine::GameObject* runner = scene.FindByName("walkingPlayer")) {
            // The character switch lives on the runner; it stays as a root of its own.
            if (auto* characters = runner->GetComponentInChildren<Charactermanager>(true))
                characters->gameObject().SetParent(nullptr, true);
            TakeOut(runner);
        }
        TakeOut(scene.FindByName("RunCameras"));
    }
    if (!setup.withAudio) TakeOut(scene.FindByName("AudioManager"));
    if (!setup.withServices)
        for (const char* name : {"admanager", "pluginScript", "BackgroundController"}) TakeOut(scene.FindByName(name));
    // Comes last, so the hook finds the setup's switches already applied.
    if (setup.afterBuild) setup.afterBuild(scene);
}

TrackItem MakeItem(TrackItemType type, const glm::vec3& position) {
    TrackItem item;
    item.type = type;
    item.position = position;
    item.size = InfoOf(type).defaultSize;
    return item;
}

engine::GameObject* PlaceTrackItem(engine::Scene& scene, const TrackItem& item) {
    // The burger is tested first, so it goes to its own parent whatever IsPickup says of it.
    const char* container = item.type == TrackItemType::burger ? "BurgerParent"
                            : IsPickup(item.type)              ? "CucumberParent"
                                                               : "TrackItems";
    engine::GameObject* parent = scene.FindByName(container);
    if (!parent) throw std::logic_error(std::string("the test level has no ") + container);
    // Counting starts afresh at each call and does not go on from the level's own items, so keep
    // the returned pointer rather than searching by name.
    TrackItemCounter counter;
    engine::GameObject* placed = BuildTrackItemPlaceholder(*parent, item, counter);
    if (placed) DressTrackItem(*placed, item);
    return placed;
}

std::vector<engine::GameObject*> PlacedTrackItems(const engine::Scene& scene, const std::vector<TrackItem>& items) {
    // The build names each item by its type and count; the track keeps it under one of these.
    const engine::GameObject* containers[] = {scene.FindByName("BurgerParent"), scene.FindByName("CucumberParent"),
                                              scene.FindByName("TrackItems")};
    // Repeats the build's counting to get the names back, so `items` must be the setup's full list
    // in the same order: without its first burger, the second would be looked up under the first
    // one's name.
    TrackItemCounter counter;
    std::vector<engine::GameObject*> placed;
    for (const TrackItem& item : items) {
        const std::string name = counter.NextName(item.type);
        engine::GameObject* found = nullptr;
        for (const engine::GameObject* container : containers)
            if (container && !found) found = container->Find(name);
        // A null is pushed too, which keeps result i matched to item i.
        placed.push_back(found);
    }
    return placed;
}

// Each builder holds its own copy of the setup, so the list may outlive the caller's.
engine::BuildList TestLevelBuildList(const TestLevelSetup& setup) {
    engine::BuildList list;
    for (int index = TestLevel::firstScene; index <= TestLevel::lastScene; ++index)
        list.Add(index, "Level" + std::to_string(index),
                 [setup](engine::Scene& scene) { BuildTestLevel(scene, setup); });
    return list;
}

std::unique_ptr<TestWorld> BootTestLevel(const TestLevelSetup& setup, int scene) {
    auto world = std::make_unique<TestWorld>(TestLevelBuildList(setup));
    if (setup.gender) world->store().SetInt(PrefKeys::genders, *setup.gender);
    // Written after the gender, so an entry here for the same key wins.
    for (const auto& [key, value] : setup.storedInts) world->store().SetInt(key, value);
    world->Boot(scene);
    if (setup.beforeFirstFrame) setup.beforeFirstFrame();
    world->Step();
    // Done once, after the first step. The scene builder knows nothing of liveEnemy, so a reload
    // brings the enemy back live.
    if (!setup.liveEnemy)
        if (Enemy* enemy = level::Opponent()) enemy->SetEnabled(false);
    return world;
}

TestLevel::TestLevel(const TestLevelSetup& setup, int scene) : world_(BootTestLevel(setup, scene)) {}

InGameUI& TestLevel::ui() const { return Required(InGameUI::instance.get(), "interface"); }
Gamemanager& TestLevel::manager() const { return Required(level::Manager(), "level manager"); }
Player& TestLevel::fighter() const { return Required(level::Fighter(), "fighter"); }
Enemy& TestLevel::enemy() const { return Required(level::Opponent(), "enemy"); }
Charactermanager& TestLevel::characters() const {
    return Required(Charactermanager::Instance.get(), "character switch");
}
Walking_Player* TestLevel::runner() const { return engine::FindObjectOfType<Walking_Player>(); }
AudioManager* TestLevel::audio() const { return level::Sound(); }
int TestLevel::activeScene() const { return world_->engine().activeSceneIndex(); }
int TestLevel::Stored(const std::string& key, int defaultValue) const {
    return world_->store().GetInt(key, defaultValue);
}
