#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;

namespace {

constexpr std::int64_t kStartScreenFrames = 60;  // a moment to look at the start screen and shop
constexpr std::int64_t kFramesPerPurchase = 8;
constexpr std::int64_t kOutcomeFrames = 60;  // reading the outcome before pressing on
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kDragMetresPerPixel = kFrameSeconds * 0.7f;  // the runner's steering factor
constexpr float kSideLimit = 1.6f;                           // keeps clear of the track's edge
constexpr float kArrowTapWindow = 0.05f;                     // the arrow's distance from the middle
constexpr std::int64_t kFramesBetweenTaps = 45;
constexpr std::int64_t kReaimFrames = 30;

glm::vec2 ScreenPoint(engine::Engine& engine, float fx, float fy) {
    return {static_cast<float>(engine.screen().width) * fx, static_cast<float>(engine.screen().height) * fy};
}

bool Shown(const engine::Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

int NumberIn(const engine::Ref<engine::Text>& text) {
    if (!text) return -1;
    int value = -1;
    const std::string& s = text->text;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

// Items of `container` ahead of the runner within `range` metres.
template <typename Fn>
void ForEachAhead(const char* container, const glm::vec3& runner, float range, Fn&& visit) {
    GameObject* parent = engine::FindObject(container);
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* item = parent->child(i);
        if (!item->activeInHierarchy()) continue;
        const glm::vec3 p = item->transform.position();
        if (p.z > runner.z + 1.0f && p.z < runner.z + range) visit(*item, p);
    }
}

// How far to the side of an item's centre the runner passes it: a wide one (a wall of
// cucumbers, a block) is seen whole, not as a point.
float Clearance(const GameObject& item) {
    constexpr float kPointClearance = 0.9f;
    constexpr float kEdgeClearance = 0.6f;  // the runner's radius and a little room
    const auto* box = item.GetComponent<engine::BoxCollider>();
    if (!box) return kPointClearance;
    const float half = 0.5f * std::fabs(box->size().x * item.transform.lossyScale().x);
    return std::max(kPointClearance, half + kEdgeClearance);
}

// Where to steer: towards the nearest burger ahead, away from cucumbers and blocks in the way.
float ChooseLane(const glm::vec3& runner) {
    float best = runner.x;
    float nearest = 1e9f;
    ForEachAhead("BurgerParent", runner, 14.0f, [&](const GameObject&, const glm::vec3& p) {
        if (p.z - runner.z < nearest) {
            nearest = p.z - runner.z;
            best = p.x;
        }
    });
    auto blocked = [&](float x) {
        bool hit = false;
        auto check = [&](const GameObject& item, const glm::vec3& p) {
            hit |= std::fabs(p.x - x) < Clearance(item) && p.z - runner.z < 8.0f;
        };
        ForEachAhead("CucumberParent", runner, 9.0f, check);
        if (GameObject* items = engine::FindObject("TrackItems"))
            for (std::size_t i = 0; i < items->childCount(); ++i) {
                GameObject* item = items->child(i);
                if (item->activeInHierarchy() && item->CompareTag("block")) {
                    const glm::vec3 p = item->transform.position();
                    if (p.z > runner.z && p.z < runner.z + 9.0f) check(*item, p);
                }
            }
        return hit;
    };
    if (!blocked(best)) return std::clamp(best, -kSideLimit, kSideLimit);
    for (float x : {0.0f, -1.2f, 1.2f, -kSideLimit, kSideLimit})
        if (!blocked(x)) return x;
    return runner.x;
}

std::string KindOf(const InGameUI& ui) {
    if (ui.onlyFighting) return "fight-only";
    if (Player::instance && Player::instance->isBonus) return "bonus";
    if (Player::instance && Player::instance->isFlying) return "fly";
    return "normal";
}

}  // namespace

void Autoplay::BeforeFrame(engine::Engine& engine) {
    if (CloseOverlay(engine)) return;
    InGameUI* ui = InGameUI::instance.get();
    if (!ui) return;  // splash and loading screens play themselves
    // A new interface means a new level, including a Retry of the same scene.
    if (engine.activeSceneIndex() != sceneIndex_ || phase_ == Phase::Waiting) BeginLevel(engine, *ui);
    if (CheckOutcome(engine, *ui)) return;
    switch (phase_) {
        case Phase::StartScreen:
            OnStartScreen(engine, *ui);
            break;
        case Phase::Running:
            Steer(engine, *ui);
            break;
        case Phase::Fighting:
            Fight(engine);
            break;
        case Phase::Waiting:
        case Phase::Finished:
            break;
    }
}

void Autoplay::BeginLevel(engine::Engine& engine, InGameUI& ui) {
    sceneIndex_ = engine.activeSceneIndex();
    levelStartFrame_ = engine.time().frameCount;
    phaseFrame_ = levelStartFrame_;
    phase_ = Phase::StartScreen;
    lastTapFrame_ = 0;
    tapPlanned_ = false;
    wasPlayersTurn_ = false;
    actOnSeenFrame_ = -1;
    reaimFrame_ = 0;
    lane_ = seenLane_ = 0.0f;
    pending_ = {};
    pending_.level = ui.levelPrefNo;
    pending_.scene = sceneIndex_;
    if (holding_) LiftFinger(engine);
}

void Autoplay::OnStartScreen(engine::Engine& engine, InGameUI& ui) {
    const std::int64_t waited = engine.time().frameCount - phaseFrame_;
    // A popup over the start screen (the rate-us offer) is closed first, as a player would.
    if (Shown(ui.RateUsPanel)) {
        if (waited % 20 == 10) Click(engine, "RateUsPanel/box/Close");
        return;
    }
    if (waited > 0 && waited < kStartScreenFrames && waited % kFramesPerPurchase == 0) {
        // Upgrades while the shown balance covers a shown price, strength and health in turn.
        const int coins = NumberIn(ui.coinText);
        const bool healthFirst = (ui.levelPrefNo + waited / kFramesPerPurchase) % 2 == 1;
        const int firstPrice = NumberIn(healthFirst ? ui.healthCoinText : ui.strengthCoinText);
        const int secondPrice = NumberIn(healthFirst ? ui.strengthCoinText : ui.healthCoinText);
        // Not everyone spends every coin at once.
        if (!skill_.exact() && !dice_.Chance(skill_.upgradeChance)) return;
        if (firstPrice > 0 && coins >= firstPrice)
            Click(engine, healthFirst ? "IncreaseHealth" : "IncreaseStrength");
        else if (secondPrice > 0 && coins >= secondPrice)
            Click(engine, healthFirst ? "IncreaseStrength" : "IncreaseHealth");
        return;
    }
    if (waited < kStartScreenFrames) return;
    const bool fightFirst = ui.onlyFighting;
    if (!fightFirst && !Click(engine, "StartGame")) return;
    phase_ = fightFirst ? Phase::Fighting : Phase::Running;
    phaseFrame_ = engine.time().frameCount;
    if (phase_ == Phase::Running && !(Player::instance && Player::instance->isBonus)) {
        finger_ = ScreenPoint(engine, 0.5f, 0.3f);
    } else {
        phase_ = Phase::Fighting;
    }
}

void Autoplay::Steer(engine::Engine& engine, InGameUI& ui) {
    if (Gamemanager::Instance && Gamemanager::Instance->startFighting) {
        LiftFinger(engine);
        phase_ = Phase::Fighting;
        if (ui.walkingPlayer) pending_.body = ui.walkingPlayer->bodyValue();
        return;
    }
    if (engine.time().frameCount - phaseFrame_ < 10) return;  // the start button's own press ends first
    Walking_Player* runner = ui.walkingPlayer.get();
    if (!runner) return;
    const glm::vec3 at = runner->transform().position();
    const float lane = skill_.exact() ? ChooseLane(at) : TargetLane(engine.time().frameCount, ChooseLane(at));
    const float wanted = std::clamp(lane - at.x, -0.08f, 0.08f);
    glm::vec2 next = finger_;
    next.x += wanted / kDragMetresPerPixel;
    const float width = static_cast<float>(engine.screen().width);
    if (!holding_ || next.x < 10.0f || next.x > width - 10.0f) {
        // Out of room to drag: lift and put the finger down again in the middle.
        if (holding_) LiftFinger(engine);
        HoldAt(engine, {width * 0.5f, finger_.y});
        return;
    }
    finger_ = next;
    engine.input().Queue({engine::PointerEvent::Kind::Move, finger_});
}

void Autoplay::Fight(engine::Engine& engine) {
    Player* player = Player::instance.get();
    if (!player || !player->barMeter) return;
    // Counted before the bar test: the enemy's turn hides the bar, and only seeing that turn
    // lets the next one of the player's count.
    CountTurns();
    GameObject* bar = player->barMeter.get();
    if (!bar->activeInHierarchy() || bar->childCount() == 0) return;
    if (!skill_.exact()) {
        const std::int64_t frame = engine.time().frameCount;
        if (SkilledTapDue(frame, bar->child(0)->transform.localPosition().x)) {
            Tap(engine, ScreenPoint(engine, 0.5f, 0.4f));
            lastTapFrame_ = frame;
            tapPlanned_ = false;
        }
        return;
    }
    // A person taps when the arrow crosses the middle, and again on a later pass if nothing happened.
    const std::int64_t now = engine.time().frameCount;
    if (now - lastTapFrame_ < kFramesBetweenTaps) return;
    const float arrowX = bar->child(0)->transform.localPosition().x;
    if (std::fabs(arrowX) > kArrowTapWindow) return;
    Tap(engine, ScreenPoint(engine, 0.5f, 0.4f));
    lastTapFrame_ = now;
}

float Autoplay::TargetLane(std::int64_t now, float chosen) {
    // A lane differing from the one seen last is acted on a reaction time later.
    if (std::fabs(chosen - seenLane_) > 0.3f) {
        seenLane_ = chosen;
        actOnSeenFrame_ = now + skill_.reactionFrames;
    }
    // The hand wanders off the lane and is corrected now and then, so a slip that left the runner
    // pushing against a block does not last.
    if ((actOnSeenFrame_ >= 0 && now >= actOnSeenFrame_) || now >= reaimFrame_) {
        lane_ = std::clamp(seenLane_ + dice_.Normal(skill_.aimErrorMetres), -kSideLimit, kSideLimit);
        actOnSeenFrame_ = -1;
        reaimFrame_ = now + kReaimFrames + skill_.reactionFrames;
    }
    return lane_;
}

bool Autoplay::SkilledTapDue(std::int64_t now, float arrowX) {
    const float lastX = lastArrowX_;
    lastArrowX_ = arrowX;
    if (now - lastTapFrame_ < kFramesBetweenTaps) return false;
    if (!tapPlanned_) {
        tapPlanned_ = true;
        tapPlannedFrame_ = now;
        tapAtOnce_ = dice_.Chance(skill_.hastyTapChance);
        tapAt_ = std::clamp(dice_.Normal(skill_.tapErrorSpread), -0.48f, 0.48f);
        return false;
    }
    if (tapAtOnce_) return now - tapPlannedFrame_ >= skill_.reactionFrames / 2;
    // The arrow crossed the planned place since the last frame.
    return (lastX - tapAt_) * (arrowX - tapAt_) <= 0.0f;
}

void Autoplay::CountTurns() {
    const Player* player = Player::instance.get();
    const bool turn = player && player->isplayerTurn;
    if (turn && !wasPlayersTurn_) ++pending_.turns;
    wasPlayersTurn_ = turn;
}

bool Autoplay::CheckOutcome(engine::Engine& engine, InGameUI& ui) {
    if (phase_ == Phase::Finished) {
        if (engine.time().frameCount - phaseFrame_ < kOutcomeFrames) return true;
        const bool fell = pending_.outcome == "fall";
        if (Click(engine, fell ? "OnRetryButtonpress" : "OnNextButtonpress")) {
            ++levelsMovedOn_;
            phase_ = Phase::Waiting;
        } else if ((engine.time().frameCount - phaseFrame_) % 20 == 10) {
            // A full hair gift meter withholds Next behind its offer: decline it.
            Click(engine, "OnNothanksButtonPress");
        }
        return true;
    }
    // The dress gift after a won fight-only level stands before the win screen: decline it.
    if (Shown(ui.bonusItemUnlockPanel) || Shown(ui.boy_bonusItemUnlockPanel)) {
        if (holding_) LiftFinger(engine);
        if ((engine.time().frameCount - phaseFrame_) % 20 == 10) Click(engine, "OnNothanksButtonPress");
        return true;
    }
    const char* outcome = Shown(ui.levelRunFailPanel) ? "fall"
                          : Shown(ui.levelwinPanel)   ? "win"
                          : Shown(ui.levelFailPanel)  ? "lose"
                                                      : nullptr;
    if (!outcome) return false;
    if (holding_) LiftFinger(engine);
    pending_.outcome = outcome;
    pending_.kind = KindOf(ui);
    pending_.coins = engine.store().GetInt(PrefKeys::coins, 0);
    pending_.frames = engine.time().frameCount - levelStartFrame_;
    // A level without a run fights with the stored health.
    if (pending_.body == 0.0f && Player::instance) pending_.body = Player::instance->player_total_health;
    phase_ = Phase::Finished;
    phaseFrame_ = engine.time().frameCount;
    onLevelDone_(pending_);
    return true;
}

bool Autoplay::CloseOverlay(engine::Engine& engine) {
    // FindSystem, not GetSystem: looking must not create the UI system before a scene does.
    const auto* events = engine.FindSystem<engine::EventSystem>();
    if (!events) return false;
    for (const char* close : {"CloseAd", "CloseScreen"}) {
        if (!events->FindButton(close)) continue;
        Click(engine, close);  // an ad that may not be closed yet leaves the button dead: wait
        return true;
    }
    return false;
}

bool Autoplay::Click(engine::Engine& engine, const char* buttonName) {
    engine::Button* button = engine.GetSystem<engine::EventSystem>().FindButton(buttonName);
    if (!button || !button->interactable) return false;
    Tap(engine, engine::EventSystem::ButtonCentre(*button));
    return true;
}

void Autoplay::Tap(engine::Engine& engine, glm::vec2 at) {
    engine.input().Queue({engine::PointerEvent::Kind::Down, at});
    engine.input().Queue({engine::PointerEvent::Kind::Up, at});
}

void Autoplay::HoldAt(engine::Engine& engine, glm::vec2 at) {
    finger_ = at;
    holding_ = true;
    engine.input().Queue({engine::PointerEvent::Kind::Down, at});
}

void Autoplay::LiftFinger(engine::Engine& engine) {
    holding_ = false;
    engine.input().Queue({engine::PointerEvent::Kind::Up, finger_});
}
