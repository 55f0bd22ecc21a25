#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "app/autoplay/AutoplayLine.h"
#include "app/autoplay/AutoplaySkill.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class InGameUI;

// The built-in player. It plays from what the screen shows, as a person would: it presses the
// start button, buys an upgrade it can pay for, holds the finger through the run and steers for
// burgers and around cucumbers and blocks it sees ahead, taps the timing bar when the arrow is
// near the middle, and presses Next after a win or a loss and Retry after a fall.
class Autoplay {
public:
    using LevelDone = std::function<void(const LevelResult&)>;
    explicit Autoplay(LevelDone onLevelDone, SkillProfile skill = *FindSkillProfile("perfect"), std::uint64_t seed = 1)
        : onLevelDone_(std::move(onLevelDone)), skill_(std::move(skill)), dice_(seed) {}

    // Queues this frame's pointer actions; call before each engine step.
    void BeforeFrame(engine::Engine& engine);
    // Levels left behind by pressing Next or Retry.
    int levelsMovedOn() const { return levelsMovedOn_; }

private:
    enum class Phase { Waiting, StartScreen, Running, Fighting, Finished };

    void BeginLevel(engine::Engine& engine, InGameUI& ui);
    void OnStartScreen(engine::Engine& engine, InGameUI& ui);
    void Steer(engine::Engine& engine, InGameUI& ui);
    void Fight(engine::Engine& engine);
    // Where the runner heads: the chosen lane, seen late and aimed loosely as the profile says.
    float TargetLane(std::int64_t now, float chosen);
    // A profile's tap: a planned arrow position around the middle, or at once.
    bool SkilledTapDue(std::int64_t now, float arrowX);
    void CountTurns();
    bool CheckOutcome(engine::Engine& engine, InGameUI& ui);
    // The window draws the SDK's ads and screens over the game and they take every press, so
    // the player closes them first. Whether one was in the way this frame.
    bool CloseOverlay(engine::Engine& engine);
    bool Click(engine::Engine& engine, const char* buttonName);
    void Tap(engine::Engine& engine, glm::vec2 at);
    void HoldAt(engine::Engine& engine, glm::vec2 at);
    void LiftFinger(engine::Engine& engine);

    LevelDone onLevelDone_;
    SkillProfile skill_;
    SkillDice dice_;
    Phase phase_ = Phase::Waiting;
    int sceneIndex_ = -1;
    std::int64_t levelStartFrame_ = 0;
    std::int64_t phaseFrame_ = 0;  // frame the current phase began
    LevelResult pending_;
    bool holding_ = false;
    glm::vec2 finger_{0.0f};
    std::int64_t lastTapFrame_ = 0;
    int levelsMovedOn_ = 0;
    // The profile's lane: the lane it steers for, the one it has seen and when it will act on it.
    float lane_ = 0.0f;
    float seenLane_ = 0.0f;
    std::int64_t actOnSeenFrame_ = -1;
    std::int64_t reaimFrame_ = 0;
    // The profile's tap of this turn: planned or not, at once or at an arrow position.
    bool tapPlanned_ = false;
    bool tapAtOnce_ = false;
    float tapAt_ = 0.0f;
    std::int64_t tapPlannedFrame_ = 0;
    float lastArrowX_ = 0.0f;
    bool wasPlayersTurn_ = false;
};
