#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// The kind of every level in an outcome test world.
struct OutcomeLevelKind {
    bool onlyFighting = false;
    bool bonusFight = false;
    bool flyLevel = false;
};

inline constexpr int kOutcomeStripPlaces = 6;
inline constexpr int kOutcomeStagePictures = 5;

// A level as the game builds it, of one kind, with what the outcome touches: the interface with
// its header, outcome panels, reward texts, progress strip, stage pictures, rate-us panel and
// settings popups, the level manager, the fighter, the enemy, and the ad and analytics services.
// Every build index from 2 to 30 holds this same level, so Next and Retry load real indices.
class OutcomeTestLevel {
public:
    explicit OutcomeTestLevel(OutcomeLevelKind kind = {});

    // Writes `storedInts`, opens scene `index` and runs its first frame.
    void Open(int index, const std::vector<std::pair<std::string, int>>& storedInts = {});
    // Runs two frames: a scene change asked for takes effect and the new level starts.
    void Step();

    TestWorld& world() { return *world_; }
    // The current level's pieces.
    InGameUI& ui();
    Enemy& enemy();
    int activeScene();
    int StoredInt(const std::string& key, int defaultValue = 0);

    // The name of the stage picture a level shows for progress image `index`.
    static std::string StagePictureName(int index);

private:
    std::unique_ptr<TestWorld> world_;
};
