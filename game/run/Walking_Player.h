#pragma once
#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/ui/Slider.h"
#include "game/run/RunnerEffects.h"
#include "game/shell/ShownBodyUser.h"

class AudioManager;
class Charactermanager;
class Gamemanager;
class LevelInterface;

// The runner: walks the track while the finger is held, steers with the drag, reacts to the
// track's pads, poles, fans, blocks and walls, and hands its body value to the fight at the
// finish line. Its body value lives in `slider`; its health value in `playersliderValue`.
// Code by topic: Walking_Player.cpp (start, run, steering), Walking_PlayerBody.cpp (body and
// health), Walking_PlayerContacts.cpp (walls, blocks, finish), Walking_PlayerJumps.cpp (jumps,
// poles, fans); the body arithmetic is in RunnerBody.h.
class Walking_Player : public engine::Component, public ShownBodyUser {
public:
    static constexpr float sideLimit = 1.9f;  // the track's half width along world x
    static constexpr float walkSpeed = 8.0f;  // follow speed while walking
    static constexpr float holdDelay = 0.5f;  // counted down by 0.1 per held frame

    // --- Motion (runner controller) ---
    engine::Ref<engine::Rigidbody> rb;  // taken from the runner's own object at scene start
    bool isFinished = false;
    bool win = false;
    bool startRun = false;
    engine::Ref<engine::GameObject> starCamera;
    engine::Ref<engine::SplineFollower> SF;  // taken from the runner's own object at scene start
    // The active character's controller, written by Charactermanager.ChangeChar (UseShownBody).
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> walkingCamera;
    float JumpForce = 0.0f;
    bool isJump = false;
    engine::Ref<engine::GameObject> FlameThrow;
    bool stopPlayer = false;
    engine::Ref<engine::GameObject> extraCam;
    // First outfit applier below the runner that plays its effects (walkPrefab), found at scene start.
    engine::Ref<engine::Component> walkplayer;
    bool stopmovementcontrol = false;
    bool startedMove = false;
    bool isPole = false;
    bool inBounceChain = false;  // between a bounce chain's first and last pad

    // --- Body size and health ---
    // The active character's body (blend shape 0 is the fat shape), written by ChangeChar.
    engine::Ref<engine::SkinnedMesh> meshRenderer;
    // The body value slider; its maximum becomes the stored health at scene start.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::ParticleEffect> strengthEffect;
    engine::Ref<engine::ParticleEffect> healthEffect;
    float playersliderValue = 0.0f;  // the health value
    float MaxRemapValue = 0.0f;      // blend scale: stored health - stored extra health
    float remapHealth = 0.0f;        // blend divisor: stored health

    void Start() override;
    void Update() override;
    // Physics, when the runner's collider meets a trigger (order and rules: engine::Component);
    // the piece touched is told too, in handle order, so neither side may count on going first.
    // By the touched object's tag: "Finish" ends the run once (RunningEnd hands the body value to
    // the fight and switches the runner off, ending its other pairs without an Exit); "chunks"
    // bursts the wall, retagged "Untagged" first so it bursts once; "block" starts the back-off.
    void OnTriggerEnter(engine::Collider& other) override;

    // --- Run control ---
    void PlayGame();
    void StartMovement();
    void StopMovement();
    // Big jump from a jump pad; `padAnim` is the pad's own controller (enabled as the jump starts).
    void JumpMethod(engine::Animator* padAnim);
    void SmallJumpMethod(float upForce, float delay);
    engine::Routine SmallJump(float upForce, float delay);
    void PoleMethod(float maxSpeed);
    void ExitPole();
    void FanMove(bool isRight, float power);
    void FlyAttack();
    void CharEffect(int no);
    // The effects of `walkplayer`; null without one.
    RunnerEffects* effects() const;
    void RunningEnd();
    void FinishLine();
    // Clamps an angle in degrees into [min, max], reading it shifted by 360 when that fits.
    static float ClampAngle(float angle, float min, float max);

    // --- Body size and health ---
    void BendIncreament(float value);
    void BendDecreament(float value);
    void BendJumpDecreament(float value, bool high);
    void BendThreadMillDecreament(float reduceVal);
    void ShopButtShake(float value);
    void FlyButtShake();
    void SetRampValue();
    // The body blend written to the character each frame.
    void CollectBlend();

    // The character switch: the shown body's mesh and controller become meshRenderer and anim.
    void UseShownBody(const engine::Ref<engine::SkinnedMesh>& mesh,
                      const engine::Ref<engine::Animator>& shown) override;
    // The body value (the slider's value; 0 without a slider).
    float bodyValue() const;
    // The hold delay left before steering starts (tests watch it).
    float holdDelayLeft() const { return wait; }
    bool inDescent() const { return jumpDown; }

private:
    engine::Routine StartRunSequence();
    engine::Routine BigJump(engine::Ref<engine::Animator> padAnim);
    engine::Routine Descent(float delay);
    engine::Routine BlockSequence();
    void HandlePress();
    void Move();
    void Steer();
    void CheckLanding();
    void Land(const engine::GameObject& ground);
    void BurstWall(engine::GameObject& wall);
    void SetupBody();
    void SetWalking(bool walking);
    void Trigger(const char* name);
    void SetFollow(bool on);
    void SetFollowerEnabled(bool on);
    void SetFollowSpeed(float speed);
    float StoredHealth() const;

    glm::vec2 lastMousePos{0.0f};
    float wait = holdDelay;
    bool jumpDown = false;
    bool leftGround = false;  // the current jump has left the ground at least once
    engine::Ref<LevelInterface> UI;
    engine::Ref<Gamemanager> gM;
    engine::Ref<AudioManager> aM;
    engine::Ref<Charactermanager> cM;
};
