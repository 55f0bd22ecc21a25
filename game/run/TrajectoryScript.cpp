/*
 * Carries a flier along a sampled arc to a target, either the runner's attack or, with isFly set,
 * the enemy's knock-back. Once startCheck is set, Update resamples the arc every frame until
 * startshooting is set, and from then on moves the flier point by point along the last samples.
 * The runner's touch starts the bar and the end tiles, FinalHit or FlyHit launches, and EndFlight
 * clears the launch flag and tells the enemy script the outcome.
 */
#include "game/run/TrajectoryScript.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/anim/Tweens.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/run/flyenemy.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {
constexpr float kReachDistance = 0.01f;
constexpr int kSpeedUpPoint = 16;
constexpr float kSpeedUpFactor = 1.5f;
constexpr int kFinalPosePoint = 19;
constexpr float kBarSlowMotion = 0.2f;
constexpr float kKnockBackBlend = 1.2f;

void ShakePlayerCamera() {
    if (Gamemanager* manager = level::Manager()) manager->Shake(true);
}
}  // namespace

void TrajectoryScript::Awake() {
    points.clear();
    // The first flight skips point 0, which is the flier's own position at the time of sampling.
    count = engine::Random::Range(1, 4);
}

void TrajectoryScript::Start() {
    UI = level::Interface();
    height = trajectoryMaxHeight;
    TakeRunner();
}

void TrajectoryScript::TakeRunner() {
    // The attack flight carries the level's runner unless the scene names another flier. The
    // interface may link its runner after this start, so this is asked again once live.
    if (objectToMove || isFly) return;
    if (Walking_Player* runner = level::Runner()) objectToMove = &runner->gameObject();
}

void TrajectoryScript::Update() {
    if (!startCheck) return;
    // Launching stops the resampling, so the path stays fixed while the flier moves along it. At
    // least one sampling must come before the launch, as MoveTowards does nothing without points.
    if (startshooting) {
        MoveTowards();
    } else {
        Trajectory();
    }
}

void TrajectoryScript::Trajectory() {
    TakeRunner();
    if (!objectToMove || !targetPosition) return;
    OnDrawLine();
    if (startPoint) height = trajectoryMaxHeight;
    gotPoints = true;
}

void TrajectoryScript::OnDrawLine() {
    points.clear();
    if (!objectToMove || !targetPosition) return;
    const glm::vec3 from = objectToMove->transform.position();
    const glm::vec3 to = targetPosition->transform.position();
    for (int i = 0; i < pointCount; ++i) {
        // Dividing by pointCount - 1 puts the first sample on the flier and the last exactly on
        // the target.
        const float t = static_cast<float>(i) / static_cast<float>(pointCount - 1);
        points.push_back(SampleParabola(from, to, height, t));
    }
}

// A straight line plus a sine bulge that is zero at both ends and greatest halfway. From y 0 to y
// 2 with arcHeight 4, t 0.5 gives 1 + 4 = 5 on the y axis.
glm::vec3 TrajectoryScript::SampleParabola(glm::vec3 start, glm::vec3 end, float arcHeight, float t) const {
    glm::vec3 p = start + (end - start) * t;
    const float bulge = std::sin(t * glm::pi<float>()) * arcHeight;
    if (axis == direction::y) {
        p.y += bulge;
    } else {
        p.x += bulge;
    }
    return p;
}

void TrajectoryScript::MoveTowards() {
    if (!gotPoints || !objectToMove || points.empty()) return;
    // Keeps the index inside the samples, since the starting value is drawn without looking at how
    // many there are.
    if (count < 0 || count >= static_cast<int>(points.size())) count = static_cast<int>(points.size()) - 1;
    engine::Transform& flier = objectToMove->transform;
    const glm::vec3 target = points[static_cast<std::size_t>(count)];
    const glm::vec3 at = flier.position();
    const float step = MoveSpeed * engine::Time::deltaTime();
    const glm::vec3 gap = target - at;
    const float distance = glm::length(gap);
    // A step that would reach or pass the point lands on it instead: with 0.3 left and a step of
    // 0.5 the flier moves 0.3, and the rest is not carried over to the next point. The zero test
    // keeps the division below from running on no distance.
    flier.SetPosition(distance <= step || distance <= 0.0f ? target : at + gap / distance * step);
    // The arc carries the flier: gravity must not build up a fall while it is held on the path.
    if (auto* body = objectToMove->GetComponent<engine::Rigidbody>(); body && !body->isKinematic())
        body->SetVelocity(glm::vec3(0.0f));

    if (glm::length(target - flier.position()) > kReachDistance) return;
    ReachPoint();
}

void TrajectoryScript::ReachPoint() {
    const int size = static_cast<int>(points.size());
    if (count < size) ++count;
    // The index has already moved on, so this fires when point 16 becomes the next target. The
    // flag keeps the factor from being applied again at each later point: a MoveSpeed of 20
    // becomes 30 and stays there.
    if (count >= kSpeedUpPoint && !speed) {
        speed = true;
        if (!isFly) MoveSpeed *= kSpeedUpFactor;
    }
    if (count >= kFinalPosePoint && !hit) {
        hit = true;
        if (Walking_Player* runner = level::Runner(); runner && runner->anim) runner->anim->SetTrigger("buttfly");
    }
    // An index equal to the size means the last point has been reached.
    if (count == size) EndFlight();
}

void TrajectoryScript::EndFlight() {
    ShakePlayerCamera();
    // Clearing these sends Update back to sampling, and the next flight needs a new arc before it
    // can move. The cleared startshooting is also what LandingPayoff waits for.
    count = 0;
    gotPoints = false;
    startshooting = false;
    if (isFly) {
        if (fE) fE->Dead();
        for (const auto& source : audios) {
            if (source) source->SetEnabled(true);
        }
    } else {
        ShakePlayerCamera();
        if (fE) fE->Hit();
    }
}

void TrajectoryScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& toucher = other.gameObject();
    if (toucher.tag != "WalkingPlayer") return;
    // Dropping the tag makes any further touch by this object return above, so the routines start
    // once.
    toucher.tag = "Untagged";
    startCheck = true;
    if (flyEnemyTrajectory) flyEnemyTrajectory->SetLive();
    StartRoutine(startBar());
    StartRoutine(EnableEnd());

    if (UI && UI->gamePlayPanel) UI->gamePlayPanel->SetActive(false);
    Walking_Player* runner = level::Runner();
    if (!runner) runner = toucher.GetComponent<Walking_Player>();
    if (!runner) return;
    runner->stopmovementcontrol = true;
    runner->stopPlayer = true;
    engine::Tweens::PositionX(runner->transform(), 0.0f, 0.3f);
}

engine::Routine TrajectoryScript::startBar() {
    if (Walking_Player* runner = level::Runner(); runner && runner->anim) runner->anim->SetTrigger("run");
    co_await engine::Wait(0.5f);
    // The runner is looked up again because it may have gone during the wait. A followSpeed of 10
    // drops to 5 before the slow motion sets in, which lasts until FinalHit restores the time
    // scale.
    if (Walking_Player* runner = level::Runner(); runner && runner->SF) runner->SF->followSpeed *= 0.5f;
    engine::Time::SetTimeScale(kBarSlowMotion);
    if (barCanvas) barCanvas->SetActive(true);
}

engine::Routine TrajectoryScript::EnableEnd() {
    co_await engine::Wait(0.5f);
    const engine::Ref<engine::GameObject> tiles = endPart;
    // The Ref is tested on every pass because the tiles may be destroyed during a wait. A tile
    // starts every 0.05 s while each move lasts 0.1 s, so neighbouring moves overlap.
    for (std::size_t i = 0; tiles && i < tiles->childCount(); ++i) {
        engine::GameObject* tile = tiles->child(i);
        tile->SetActive(true);
        engine::Tweens::LocalPositionY(tile->transform, 0.0f, 0.1f).SetEase(engine::Ease::InOutBounce);
        co_await engine::Wait(0.05f);
    }
}

void TrajectoryScript::FinalHit() {
    engine::Time::SetTimeScale(1.0f);
    if (Walking_Player* runner = level::Runner()) runner->FlyAttack();
    // Off the track from here: the follower would pin the flier back onto the centre line.
    if (objectToMove) {
        if (auto* follower = objectToMove->GetComponent<engine::SplineFollower>()) follower->SetEnabled(false);
    }
    // This only switches Update over to MoveTowards; the flier first moves on the next Update that
    // runs.
    startshooting = true;
    if (FlyCam) FlyCam->SetActive(true);
    StartRoutine(SlowMo());
}

// Time runs at its normal rate for the first wait, then at 1.3 times that rate for the second, and
// then returns to normal.
engine::Routine TrajectoryScript::SlowMo() {
    co_await engine::Wait(0.4f);
    engine::Time::SetTimeScale(1.3f);
    co_await engine::Wait(0.2f);
    engine::Time::SetTimeScale(1.0f);
    engine::Log::Info("Tik Tik_3");
}

// Launches the knock-back; unlike FinalHit it leaves the time scale and any spline follower alone,
// and sets the blend time for camera changes.
void TrajectoryScript::FlyHit() {
    startshooting = true;
    if (FlyCam) FlyCam->SetActive(true);
    if (auto* brain = engine::FindObjectOfType<engine::CameraBrain>()) brain->defaultBlendTime = kKnockBackBlend;
}
