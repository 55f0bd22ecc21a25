// What the runner walks into: burst walls, blocks, the end of the run and the finish line.
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/run/FightHandoff.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelInterface.h"

namespace {

// Sorts trigger contacts by tag into the finish, a wall that bursts and a block that throws the
// runner back. The finish stops the run, hands the body value to the fight and then hides the
// runner. A block takes walking and steering away through stopmovementcontrol and stopPlayer, and
// its routine gives both back after two waits.
constexpr float kWallExplosionForce = 300.0f;
constexpr float kWallExplosionRadius = 200.0f;
constexpr float kWallPushImpulse = 10.0f;
constexpr float kBlockBackOffSeconds = 0.5f;
constexpr float kBlockRecoverSeconds = 1.0f;

void SetParentActive(engine::Component* component, bool active) {
    if (!component) return;
    if (engine::GameObject* parent = component->gameObject().parent()) parent->SetActive(active);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void Walking_Player::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& touched = other.gameObject();
    if (touched.tag == "Finish") {
        // The finish can be touched more than once; isFinished keeps the handoff and the end sound
        // to a single pass.
        if (isFinished) return;
        engine::Log::Info("End");
        RunningEnd();
    } else if (touched.tag == "chunks") {
        BurstWall(touched);
    } else if (touched.tag == "block") {
        startedMove = false;
        StartRoutine(BlockSequence());
        if (aM) aM->Play("hurt");
    }
}

void Walking_Player::BurstWall(engine::GameObject& wall) {
    // Retagged first so the wall bursts on the first contact only.
    wall.tag = "Untagged";
    const glm::vec3 centre = transform().position();
    const glm::vec3 push = transform().forward() * kWallPushImpulse;
    for (std::size_t i = 0; i < wall.childCount(); ++i) {
        auto* piece = wall.child(i)->GetComponent<engine::Rigidbody>();
        if (!piece) continue;
        // A kinematic body does not respond to forces, so each piece is released before the blast
        // and the forward push. Children without a rigidbody stay in place.
        piece->SetIsKinematic(false);
        piece->AddExplosionForce(kWallExplosionForce, centre, kWallExplosionRadius);
        piece->AddForce(push, engine::ForceMode::Impulse);
    }
}

engine::Routine Walking_Player::BlockSequence() {
    stopPlayer = true;
    // The hit costs the manager's cucumbervalue, or nothing without a manager.
    BendDecreament(gM ? gM->cucumbervalue : 0.0f);
    Trigger("block");
    stopmovementcontrol = true;
    if (SF) {
        // The follower itself carries the runner back along the track, so it has to stay enabled
        // until the first wait is over.
        SF->direction = engine::SplineFollower::Direction::Backward;
        SF->faceDirection = false;
    }
    co_await engine::Wait(kBlockBackOffSeconds);
    if (SF) {
        SF->direction = engine::SplineFollower::Direction::Forward;
        SF->faceDirection = false;
    }
    // Stops the follower only once it points forward again. This also clears startedMove, so a
    // finger still held resumes the walk when the flags are released a second later.
    StopMovement();
    co_await engine::Wait(kBlockRecoverSeconds);
    stopmovementcontrol = false;
    stopPlayer = false;
}

void Walking_Player::RunningEnd() {
    SetFollow(false);
    if (rb) rb->SetIsKinematic(true);
    win = true;
    SetWalking(false);
    FinishLine();
    isFinished = true;
    if (UI) SetParentActive(UI->healthShowNo.get(), false);
    if (gM) {
        SetActive(gM->burgerParnet.get(), false);
        SetActive(gM->cucumberParnet.get(), false);
        SetActive(gM->NewAudience.get(), true);
    }
    // Hidden last, after FinishLine has read the body value and the interface and audience have
    // been switched.
    gameObject().SetActive(false);
}

void Walking_Player::FinishLine() {
    if (aM) aM->Play("end");
    // The fight receives the slider's present value, not playersliderValue, so a jiggle still
    // running counts at the point it has reached.
    if (FightHandoff* fighter = FightHandoff::Current()) fighter->TakeBodyValue(bodyValue());
    if (UI) UI->LoadPlayerHealth();
    SetActive(walkingCamera.get(), false);
    if (UI) SetParentActive(UI->sideBarImage.get(), false);
}
