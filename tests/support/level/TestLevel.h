#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/level/LevelDescription.h"
#include "engine/core/BuildList.h"
#include "engine/core/Scene.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

class AudioManager;
class Charactermanager;
class Enemy;
class Gamemanager;
class InGameUI;
class Player;
class Walking_Player;

// A level as the game builds it, from the real prefabs, with the switches the tests turn.
struct TestLevelSetup {
    LevelKind kind = LevelKind::normal;
    std::optional<int> gender{};  // stored "genders" (0 the girl, 1 the boy); unset: nothing stored
    // Written once before the first build; a reload of the scene keeps what play stored since.
    std::vector<std::pair<std::string, int>> storedInts{};
    // Placed on the track of a normal or fly level (which gets a short track to hold them).
    std::vector<TrackItem> items{};
    float trackLength = 30.0f;
    bool withRunner = true;    // off: no runner and no run cameras (the character switch stays)
    bool withAudio = true;     // the persistent AudioManager
    bool withServices = true;  // the ad manager, the analytics bridge and the banner background
    bool liveEnemy = true;     // off: the enemy is only a target (its component off after the first frame)
    // Runs at the end of every build of the scene, before anything in it wakes: a test's own
    // rearrangement of the real level.
    std::function<void(engine::Scene&)> afterBuild{};
    // Runs once after the boot, before the first frame.
    std::function<void()> beforeFirstFrame{};
};

// The description the setup stands for.
LevelDescription TestLevelDescription(const TestLevelSetup& setup);
// Builds the level scene into `scene`; pieces switched off are taken out before they wake.
void BuildTestLevel(engine::Scene& scene, const TestLevelSetup& setup);
// Every level index (2 to 30) holding this level, so Next and Retry load real indices.
engine::BuildList TestLevelBuildList(const TestLevelSetup& setup);

// A track item of `type` at `position` with its type's default size (tuning left at defaults).
TrackItem MakeItem(TrackItemType type, const glm::vec3& position);

// Places one more item on a level being built (from TestLevelSetup::afterBuild), as the level's
// own build places its items: the same prefab, under the same container.
engine::GameObject* PlaceTrackItem(engine::Scene& scene, const TrackItem& item);

// The objects a build of the level placed for `items` (its setup's), in their order; null for an
// item that placed nothing.
std::vector<engine::GameObject*> PlacedTrackItems(const engine::Scene& scene, const std::vector<TrackItem>& items);

// The level's main pieces, taken through its links (after a boot, or again after a reload).
struct LevelPieces {
    InGameUI* ui = nullptr;
    Gamemanager* manager = nullptr;
    Player* fighter = nullptr;
    Enemy* enemy = nullptr;

    void TakeLevelPieces();
};

// The interface a level build just made (before it wakes); null when there is none.
InGameUI* BuiltInterface(engine::Scene& scene);

// A world of test levels booted into `scene`, its first frame run.
std::unique_ptr<TestWorld> BootTestLevel(const TestLevelSetup& setup, int scene = 2);

// A world booted into a test level with its first frame run (every creation and scene-start
// step). The pieces are the level's links, so after a reload they are the new scene's.
class TestLevel {
public:
    static constexpr int firstScene = SceneIndices::firstLevel;
    static constexpr int lastScene = SceneIndices::lastLevel;

    explicit TestLevel(const TestLevelSetup& setup = {}, int scene = firstScene);

    TestWorld& world() { return *world_; }
    InGameUI& ui() const;
    Gamemanager& manager() const;
    Player& fighter() const;
    Enemy& enemy() const;
    Charactermanager& characters() const;
    Walking_Player* runner() const;  // null without a runner
    AudioManager* audio() const;     // null without audio
    int activeScene() const;
    int Stored(const std::string& key, int defaultValue = 0) const;

private:
    std::unique_ptr<TestWorld> world_;
};
