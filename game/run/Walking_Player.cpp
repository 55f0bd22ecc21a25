// The runner's scene start, the held-finger run, steering and the small switches the track calls.
#include "game/run/Walking_Player.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {

constexpr float kSteerFactor = 0.7f;  // pixels x seconds to metres
constexpr float kSteerBlend = 0.4f;   // share of the drag applied per frame
constexpr float kHoldStep = 0.1f;     // taken off the hold delay per held frame
constexpr float kCameraFarClip = 500.0f;
constexpr float kPoleTiltPerAxis = 3.0f;
constexpr float kPoleTiltLimit = 45.0f;

// A null camera, or one without a VirtualCamera, is left as it is.
void SetFarClip(engine::GameObject* camera) {
    if (!camera) return;
    if (auto* virtualCamera = camera->GetComponent<engine::VirtualCamera>())
        virtualCamera->lens.farClip = kCameraFarClip;
}

// Signed shortest turn from `from` to `to`, in (-180, 180].
float ShortestDelta(float from, float to) {
    // fmod keeps the sign of its first argument, so negative results are lifted by 360 before the
    // halving test. From 350 to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    float d = std::fmod(to - from, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace

void Walking_Player::Start() {
    UI = level::Interface();
    gM = level::Manager();
    aM = level::Sound();
    cM = Charactermanager::Instance;
    SF = GetComponent<engine::SplineFollower>();
    rb = GetComponent<engine::Rigidbody>();
    walkplayer = dynamic_cast<engine::Component*>(gameObject().GetComponentInChildren<RunnerEffects>(true));
    if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>();

    SetupBody();
    SetFollow(false);
    SetFollowSpeed(walkSpeed);
    SetFarClip(starCamera.get());
    SetFarClip(walkingCamera.get());
    // The switch writes meshRenderer and anim through UseShownBody, so it replaces the animator
    // found above.
    if (Charactermanager* characters = cM.get(); characters && UI) characters->ChangeChar(UI->genderPref == 0);

    // The runner stands until the run is started from the interface.
    stopmovementcontrol = true;
    // Both stop flags hold until StartRunSequence clears them: stopmovementcontrol blocks starting
    // and stopping the walk, stopPlayer blocks steering and the refill of the hold delay.
    stopPlayer = true;
    SetFollowerEnabled(false);
}

// HandlePress comes before Move so that a new press resets lastMousePos before Steer measures a
// drag from it. During a fight the whole update stops, landing check included.
void Walking_Player::Update() {
    if (gM && gM->startFighting) return;
    HandlePress();
    Move();
    CollectBlend();
    if (isJump) CheckLanding();
}

void Walking_Player::HandlePress() {
    if (!engine::Input::GetMouseButtonDown(0) || !startRun) return;
    lastMousePos = engine::Input::mousePosition();
    if (SF && !SF->follow) {
        SetFollowerEnabled(true);
        SetFollow(true);
        SetWalking(false);
    }
}

// startedMove latches the hold, so the follower and the walk animation are switched once per
// press, not every held frame. The hold delay refills when the finger is up, but not during a
// jump: a press made in mid-air continues the old countdown.
void Walking_Player::Move() {
    if (isFinished || win) return;
    const bool held = engine::Input::GetMouseButton(0);
    if (!stopmovementcontrol) {
        if (held && !startedMove) {
            startedMove = true;
            SetFollowerEnabled(true);
            SetWalking(true);
        } else if (engine::Input::GetMouseButtonUp(0)) {
            startedMove = false;
            SetFollowerEnabled(false);
            SetWalking(false);
        }
    }
    if (held && startRun && !stopPlayer) {
        Steer();
    } else if (!isJump && !stopPlayer) {
        wait = holdDelay;
    }
}

void Walking_Player::Steer() {
    // Counted per frame: a short tap walks without steering.
    wait -= kHoldStep;
    // From 0.5 in steps of 0.1, the fifth held frame leaves about 0 and still returns; steering
    // begins around the sixth. lastMousePos stays put meanwhile, so the first steering frame takes
    // in the whole drag since the press.
    if (wait >= 0.0f) return;

    const glm::vec2 mouse = engine::Input::mousePosition();
    // A 60-pixel drag in a 0.02 s frame gives 60 * 0.02 * 0.7 = 0.84, of which 0.4 is applied:
    // about 0.34 m sideways.
    const float dx = (mouse.x - lastMousePos.x) * engine::Time::deltaTime() * kSteerFactor;
    lastMousePos = mouse;
    glm::vec3 position = transform().position();
    position.x = glm::clamp(position.x + kSteerBlend * dx, -sideLimit, sideLimit);
    transform().SetPosition(position);

    if (isPole && gameObject().childCount() > 0) {
        engine::Transform& model = gameObject().child(0)->transform;
        const float tilt = model.localEulerAngles().z + kPoleTiltPerAxis * engine::Input::GetAxis("Mouse X");
        model.SetRotation(glm::angleAxis(glm::radians(tilt), glm::vec3(0.0f, 0.0f, 1.0f)));
        // Writing all three angles keeps the model's x and y turn at zero; ClampAngle lets a z
        // read as 350 count as -10 instead of being cut to 45.
        model.SetEulerAngles({0.0f, 0.0f, ClampAngle(model.eulerAngles().z, -kPoleTiltLimit, kPoleTiltLimit)});
    }
    // In a jump the follow flag is left alone, so steering cannot put the runner back on the
    // spline in mid-air.
    if (!isJump) SetFollow(true);
}

// With limits -45 and 45, 350 becomes -10 and fits. 300 becomes -60, which does not, so the nearer
// limit wins: -45 is 15 degrees away, 45 is 105. A range that starts at zero, or does not reach
// above zero, gets a plain clamp.
float Walking_Player::ClampAngle(float angle, float min, float max) {
    const auto inside = [&](float a) { return a >= min && a <= max; };
    const auto nearerBound = [&] {
        return std::abs(ShortestDelta(angle, min)) < std::abs(ShortestDelta(angle, max)) ? min : max;
    };
    if (min < 0.0f && max > 0.0f && !inside(angle)) {
        const float shifted = angle - 360.0f;
        return inside(shifted) ? shifted : nearerBound();
    }
    if (min > 0.0f && !inside(angle)) {
        const float shifted = angle + 360.0f;
        return inside(shifted) ? shifted : nearerBound();
    }
    return glm::clamp(angle, min, max);
}

void Walking_Player::PlayGame() {
    if (startRun) return;
    StartRoutine(StartRunSequence());
}

// Needs an active intro camera: without one the run does not start. startRun turns true only after
// the wait, so presses during the camera change are ignored by HandlePress and Steer.
engine::Routine Walking_Player::StartRunSequence() {
    // A second press within the wait finds the intro camera already off.
    if (!starCamera || !starCamera->activeInHierarchy()) co_return;
    starCamera->SetActive(false);
    co_await engine::Wait(0.5f);
    startRun = true;
    // Finger movement made during the wait must not count as drag.
    lastMousePos = engine::Input::mousePosition();
    // This sets only the follow flag; the follower component stays disabled until Move sees a held
    // finger.
    if (SF && !SF->follow) {
        SetFollow(true);
        if (UI && UI->swipeHelp) UI->swipeHelp->SetActive(false);
    }
    if (UI && UI->sideBarImage) {
        if (engine::GameObject* bar = UI->sideBarImage->gameObject().parent()) bar->SetActive(true);
    }
    stopmovementcontrol = false;
    stopPlayer = false;
}

void Walking_Player::StartMovement() {
    SetFollowerEnabled(true);
    SetWalking(true);
}

// Clearing startedMove lets a finger that is still down restart the walk on the next Move, unless
// stopmovementcontrol is set.
void Walking_Player::StopMovement() {
    SetWalking(false);
    SetFollowerEnabled(false);
    startedMove = false;
}

void Walking_Player::FlyAttack() { Trigger("attack"); }

void Walking_Player::CharEffect(int no) {
    if (RunnerEffects* fx = effects()) fx->CharEffect(no);
}

RunnerEffects* Walking_Player::effects() const { return dynamic_cast<RunnerEffects*>(walkplayer.get()); }

// CollectBlend writes the current body value to the new mesh on its next run, so nothing has to be
// copied from the old one.
void Walking_Player::UseShownBody(const engine::Ref<engine::SkinnedMesh>& mesh,
                                  const engine::Ref<engine::Animator>& shown) {
    meshRenderer = mesh;
    anim = shown;
}

void Walking_Player::SetWalking(bool walking) {
    if (anim) anim->SetBool("walking", walking);
}

void Walking_Player::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void Walking_Player::SetFollow(bool on) {
    if (SF) SF->follow = on;
}

void Walking_Player::SetFollowerEnabled(bool on) {
    if (SF) SF->SetEnabled(on);
}

void Walking_Player::SetFollowSpeed(float speed) {
    if (SF) SF->followSpeed = speed;
}
