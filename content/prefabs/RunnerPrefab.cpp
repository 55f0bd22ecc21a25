/*
 * Assembles the runner: a root object with Walking_Player, physics body and track follower, and
 * below it the two character models, the health slider and the effects. The cameras go under a
 * separate scene object, so they move by their own follow settings and not as children of the
 * runner. Walking_Player is added first and its pointers are filled in step by step, so they are
 * complete only when BuildRunner returns. The returned rig points to the player and the character
 * switch.
 */
#include "content/prefabs/RunnerPrefab.h"

#include "content/prefabs/CameraPrefab.h"
#include "content/prefabs/CharacterModelPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/ui/Slider.h"
#include "game/outfit/walkPrefab.h"
#include "game/run/Walking_Player.h"
#include "game/shell/Charactermanager.h"

using engine::GameObject;

namespace {

constexpr float kRunnerHeight = 1.75f;
constexpr float kRunnerRadius = 0.3f;
constexpr float kFollowSpeed = 8.0f;

// Mass 1 under normal gravity, as the level files assume: a big jump's impulse of 15 to 30 leaves
// at 15 to 30 m/s and, at follow speed 10 or 12, lands 24 to 60 m on, past every 10 to 12 m
// opening and short of every finish line; small jumps, bounce pads and fans push it as tuned.
void AddBody(GameObject& runner, engine::SplineTrack* track) {
    auto* body = runner.AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    // Without this, collisions could tip the upright capsule over.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* collider = runner.AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(kRunnerRadius);
    collider->SetHeight(kRunnerHeight);
    // Half the height, 0.875, lifts the capsule so that its bottom sits at the object's origin, at
    // the runner's feet.
    collider->SetCenter({0.0f, kRunnerHeight * 0.5f, 0.0f});
    auto* follower = runner.AddComponent<engine::SplineFollower>();
    follower->track = track;
    // The follower is set up but stands still until something turns `follow` on. The track pointer
    // is stored as given, without a null check.
    follower->follow = false;
    follower->followSpeed = kFollowSpeed;
}

// Both models are built under one holder, and the switch receives the body and animator of each.
// Its four fields are set only at the end, after both models exist, so they can't be relied on
// while the component is being added. Only the girl's model gets a walkPrefab.
Charactermanager* AddCharacters(GameObject& runner) {
    GameObject* holder = runner.AddChild("Characters");
    auto* characters = holder->AddComponent<Charactermanager>();
    const CharacterModel girl = BuildCharacterModel(*holder, girlModelName, CharacterKind::Girl);
    girl.object->AddComponent<walkPrefab>();
    const CharacterModel boy = BuildCharacterModel(*holder, boyModelName, CharacterKind::Boy);
    // The scene shows the girl; the switch shows the stored character at its creation.
    boy.object->SetActive(false);
    characters->femalemesh = girl.body;
    characters->femaleAnim = girl.animator;
    characters->malemesh = boy.body;
    characters->maleAnim = boy.animator;
    return characters;
}

// Creates a burst of 30 particles one unit above the parent's origin, which is a little over half
// the runner's height. The caller stores the returned effect.
engine::ParticleEffect* AddEffect(GameObject& parent, const char* name, glm::vec4 color) {
    GameObject* object = parent.AddChild(name);
    object->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->startColor = color;
    effect->burstCount = 30;
    return effect;
}

void AddCameras(engine::Scene& scene, Walking_Player& runner, const LevelLayout& layout) {
    GameObject* cameras = scene.Create("RunCameras");
    const glm::vec3 start = layout.runnerStart;
    GameObject& self = runner.gameObject();

    // The intro camera stands 4.5 units along +z from the start and looks back at the runner; the
    // walking camera stands on the other side at -5.5. Neither is given a follow target by this
    // call.
    auto* intro = BuildVirtualCamera(
        *cameras, "starCamera",
        {start + glm::vec3(0.0f, 1.8f, 4.5f), start + glm::vec3(0.0f, 1.1f, 0.0f), CameraPriority::intro},
        layout.hasRun);
    runner.starCamera = &intro->gameObject();

    auto* walking = BuildVirtualCamera(
        *cameras, "walkingCamera",
        {start + glm::vec3(0.0f, 3.2f, -5.5f), start + glm::vec3(0.0f, 1.0f, 2.0f), CameraPriority::run},
        layout.hasRun);
    walking->follow = &self;
    // The same offset as the starting position above, so the view does not shift when following
    // begins; change the two together. The jump camera keeps the same rule with its own offset.
    walking->followOffset = {0.0f, 3.2f, -5.5f};
    runner.walkingCamera = &walking->gameObject();

    auto* jump = BuildVirtualCamera(*cameras, "extraCam",
                                    {start + glm::vec3(4.0f, 5.0f, -7.0f), start, CameraPriority::jump}, false);
    jump->follow = &self;
    // Unlike the walking camera, this one also aims at the runner, so the runner stays in view
    // from the side during a jump.
    jump->lookAt = &self;
    jump->followOffset = {4.0f, 5.0f, -7.0f};
    runner.extraCam = &jump->gameObject();
}

}  // namespace

RunnerRig BuildRunner(engine::Scene& scene, const LevelLayout& layout, engine::SplineTrack* track) {
    GameObject* object = scene.Create(runnerName);
    object->tag = "WalkingPlayer";
    object->transform.SetPosition(layout.runnerStart);
    RunnerRig rig;
    rig.runner = object->AddComponent<Walking_Player>();
    AddBody(*object, track);
    rig.characters = AddCharacters(*object);

    // The body value: its maximum becomes the stored health at the runner's start.
    auto* slider = object->AddChild("slider")->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->SetMaxValue(100.0f);
    slider->SetValue(runnerStartingHealth);
    rig.runner->slider = slider;
    // The player holds its own copy of the slider's value; both come from one constant so that
    // they start equal.
    rig.runner->playersliderValue = runnerStartingHealth;

    GameObject* flame = object->AddChild("FlameThrow");
    flame->transform.SetLocalPosition({0.0f, 0.2f, -0.3f});
    auto* flameEffect = flame->AddComponent<engine::ParticleEffect>();
    flameEffect->loop = true;
    flameEffect->playOnAwake = true;
    flameEffect->startColor = {1.0f, 0.55f, 0.1f, 1.0f};
    // Left inactive although it loops and plays on awake. The player keeps the object, not the
    // effect, so the flame is switched by activating the object.
    flame->SetActive(false);
    rig.runner->FlameThrow = flame;

    rig.runner->healthEffect = AddEffect(*object, "healthEffect", {0.3f, 0.9f, 0.4f, 1.0f});
    rig.runner->strengthEffect = AddEffect(*object, "powerEffect", {1.0f, 0.4f, 0.2f, 1.0f});
    AddCameras(scene, *rig.runner, layout);
    return rig;
}
