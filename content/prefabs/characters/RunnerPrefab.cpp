/*
 * Assembles the runner as one object tree and wires its parts to each other by plain pointers.
 * BuildRunner makes the root at the level's start, then adds the physics body, the two characters,
 * the slider, the effects and finally the cameras. The girl's outfit component is filled in two
 * passes: the pickup and switch effects while the characters are built, the two upgrade effects
 * later, once they exist. The cameras live under a root of their own and reach the runner through
 * their follow links.
 */
#include "content/prefabs/characters/RunnerPrefab.h"

#include "content/level/RunnerPhysics.h"
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "content/prefabs/characters/CharacterPoses.h"
#include "content/prefabs/characters/OutfitPiecesPrefab.h"
#include "content/prefabs/scene/CameraPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/ui/Slider.h"
#include "game/outfit/Boy_walking_Player.h"
#include "game/outfit/walkPrefab.h"
#include "game/run/Gamemanager.h"
#include "game/run/PickupItems.h"
#include "game/run/Walking_Player.h"
#include "game/shell/Charactermanager.h"

using engine::GameObject;

namespace {

constexpr float kRunnerHeight = 1.75f;
constexpr float kRunnerRadius = RunnerPhysics::radius;
constexpr float kFollowSpeed = 8.0f;

// The body the level files are laid out for (RunnerPhysics.h): heavy enough that a big jump
// comes down before the next obstacle after its pad, light enough that it clears the opening.
void AddBody(GameObject& runner, engine::SplineTrack* track) {
    // Freezing rotation keeps collisions from tipping the upright capsule over.
    auto* body = runner.AddComponent<engine::Rigidbody>();
    body->SetMass(RunnerPhysics::mass);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* collider = runner.AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(kRunnerRadius);
    collider->SetHeight(kRunnerHeight);
    // Half the height lifts the capsule so that it spans 0 to 1.75 above the object's origin,
    // which is at the feet. Change the height and the centre follows.
    collider->SetCenter({0.0f, kRunnerHeight * 0.5f, 0.0f});
    // The follower knows its track and speed from the start but is built with following off, so
    // the runner stands at its start until other code sets the flag.
    auto* follower = runner.AddComponent<engine::SplineFollower>();
    follower->track = track;
    follower->follow = false;
    follower->followSpeed = kFollowSpeed;
}

// Declared ahead because AddRunnerEffects calls it before its definition below.
engine::ParticleEffect* AddEffect(GameObject& parent, const char* name, glm::vec4 color);

// The girl runner's applier plays the switch and pickup effects; they hang on the runner itself,
// so they still play while the girl model is hidden.
void AddRunnerEffects(GameObject& runner, walkPrefab& outfit) {
    outfit.femaleEffect = AddEffect(runner, "femaleEffect", {1.0f, 0.5f, 0.8f, 1.0f});
    outfit.maleEffect = AddEffect(runner, "maleEffect", {0.4f, 0.6f, 1.0f, 1.0f});
    // The colours are indexed by item kind. Both tables hold five entries, so raising itemKinds
    // above five needs new colours in each of them.
    const glm::vec4 food[] = {{0.95f, 0.6f, 0.2f, 1.0f},
                              {0.9f, 0.3f, 0.2f, 1.0f},
                              {1.0f, 0.85f, 0.3f, 1.0f},
                              {0.7f, 0.45f, 0.25f, 1.0f},
                              {1.0f, 0.5f, 0.6f, 1.0f}};
    const glm::vec4 veggie[] = {{0.3f, 0.8f, 0.3f, 1.0f},
                                {0.5f, 0.9f, 0.4f, 1.0f},
                                {0.2f, 0.6f, 0.3f, 1.0f},
                                {0.7f, 0.9f, 0.3f, 1.0f},
                                {0.4f, 0.7f, 0.5f, 1.0f}};
    for (int i = 0; i < PickupItems::itemKinds; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Entry i of each list belongs to item kind i, so the push order matters. The temporary
        // name string lives until the statement ends, which covers the whole AddEffect call.
        outfit.foodParticle.push_back(AddEffect(runner, ("foodParticle" + std::to_string(i)).c_str(), food[n]));
        outfit.VeggieParticle.push_back(AddEffect(runner, ("VeggieParticle" + std::to_string(i)).c_str(), veggie[n]));
    }
}

// Must run before anything else adds a child to the runner, since "Characters" has to be child 0.
// The effects are therefore added only after the holder exists.
Charactermanager* AddCharacters(GameObject& runner) {
    GameObject* holder = runner.AddChild("Characters");
    auto* characters = holder->AddComponent<Charactermanager>();
    const CharacterModel girl = BuildCharacterModel(*holder, girlModelName, CharacterKind::Girl, false);
    girl.body->poseChooser = CharacterPoses::Runner;
    const OutfitPieces girlPieces = AddOutfitPieces(girl, CharacterKind::Girl, FootLayout::ContainerIsFoot);
    auto* girlOutfit = girl.object->AddComponent<walkPrefab>();
    WireApplier(*girlOutfit, girl, girlPieces);
    // The shoe containers are set by hand because the two appliers keep them in differently named
    // fields; the boy's are set the same way below.
    girlOutfit->r_sheosParent = girlPieces.rightShoes;
    girlOutfit->l_sheosParent = girlPieces.leftShoes;
    AddRunnerEffects(runner, *girlOutfit);

    const CharacterModel boy = BuildCharacterModel(*holder, boyModelName, CharacterKind::Boy, false);
    boy.body->poseChooser = CharacterPoses::Runner;
    const OutfitPieces boyPieces = AddOutfitPieces(boy, CharacterKind::Boy, FootLayout::FootBesideContainer);
    auto* boyOutfit = boy.object->AddComponent<Boy_walking_Player>();
    WireApplier(*boyOutfit, boy, boyPieces);
    boyOutfit->shoesParent_Left = boyPieces.leftShoes;
    boyOutfit->shoesParent_Right = boyPieces.rightShoes;
    // The manager is searched for in the scene, so it has to be built before the runner. If none
    // is found the boy's applier is simply not linked.
    if (Gamemanager* manager = FindLevelManager(*runner.scene())) manager->boy_Walking_Player = boyOutfit;
    // The scene shows the girl; the switch shows the stored character at its creation.
    boy.object->SetActive(false);
    // Both bodies are handed over whatever is shown at first, so the switch can reach the hidden
    // one too.
    characters->femalemesh = girl.body;
    characters->femaleAnim = girl.animator;
    characters->malemesh = boy.body;
    characters->maleAnim = boy.animator;
    return characters;
}

// Makes a burst of 30 particles on a child one unit above the parent's origin, so it appears
// around the body and not at the feet.
engine::ParticleEffect* AddEffect(GameObject& parent, const char* name, glm::vec4 color) {
    GameObject* object = parent.AddChild(name);
    object->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->startColor = color;
    effect->burstCount = 30;
    return effect;
}

// The intro view stays fixed at the start, while the other two follow the runner. All three are
// placed from the start position, which is also where the runner stands at this point.
void AddCameras(engine::Scene& scene, Walking_Player& runner, const LevelLayout& layout) {
    GameObject* cameras = scene.Create("RunCameras");
    const glm::vec3 start = layout.runnerStart;
    GameObject& self = runner.gameObject();

    // Stands 4.5 ahead of the start and looks back, so it shows the runner's front. Its priority
    // of 30 beats the run camera's 10 while both are active.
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
    // Repeats the offset used to place the camera, so its view does not leap when following takes
    // over.
    walking->followOffset = {0.0f, 3.2f, -5.5f};
    runner.walkingCamera = &walking->gameObject();

    // Built switched off. With priority 25 against the run camera's 10, activating the object is
    // enough to take the view, and deactivating it gives the view back.
    auto* jump = BuildVirtualCamera(*cameras, "extraCam",
                                    {start + glm::vec3(4.0f, 5.0f, -7.0f), start, CameraPriority::jump}, false);
    jump->follow = &self;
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
    // The maximum goes first so that the starting value of 20 already lies inside the slider's
    // range when it is set.
    slider->SetMaxValue(100.0f);
    slider->SetValue(runnerStartingHealth);
    rig.runner->slider = slider;
    // The controller's own copy of the body value has to start equal to the slider's.
    rig.runner->playersliderValue = runnerStartingHealth;

    GameObject* flame = object->AddChild("FlameThrow");
    flame->transform.SetLocalPosition({0.0f, 0.2f, -0.3f});
    auto* flameEffect = flame->AddComponent<engine::ParticleEffect>();
    flameEffect->loop = true;
    flameEffect->playOnAwake = true;
    flameEffect->startColor = {1.0f, 0.55f, 0.1f, 1.0f};
    // The effect is set to loop and play on awake, so showing the flame only takes switching this
    // object on.
    flame->SetActive(false);
    rig.runner->FlameThrow = flame;

    rig.runner->healthEffect = AddEffect(*object, "healthEffect", {0.3f, 0.9f, 0.4f, 1.0f});
    rig.runner->strengthEffect = AddEffect(*object, "powerEffect", {1.0f, 0.4f, 0.2f, 1.0f});
    // Relies on AddCharacters having run. The controller and the girl's applier then share the
    // same two effect objects, the strength one being called powerEffect on the applier.
    if (auto* outfit = object->GetComponentInChildren<walkPrefab>(true)) {
        outfit->healthEffect = rig.runner->healthEffect;
        outfit->powerEffect = rig.runner->strengthEffect;
    }
    AddCameras(scene, *rig.runner, layout);
    return rig;
}
