/*
 * Builds the fight's manager object with its sound, cameras and effects, all placed relative to
 * the arena centre or the two fighters' spots. The views are stacked by priority, so the fight
 * changes shots by switching camera objects on and off, and the highest active one shows.
 */
#include "content/prefabs/scene/LevelManagerPrefab.h"

#include "content/prefabs/scene/CameraPrefab.h"
#include "content/prefabs/scene/SharedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/graphics/ParticleEffect.h"
#include "game/run/Gamemanager.h"

using engine::GameObject;

namespace {

// Added to a fighter's spot so cameras aim at the upper body instead of the feet.
const glm::vec3 kEyeLevel{0.0f, 1.1f, 0.0f};

GameObject* Camera(GameObject& parent, const char* name, const CameraShot& shot, bool active, bool shakes) {
    auto* camera = BuildVirtualCamera(parent, name, shot, active);
    // The impulse source sits on the camera's own object, the same one that is returned for the
    // manager's field.
    if (shakes) camera->gameObject().AddComponent<engine::ImpulseSource>();
    return &camera->gameObject();
}

GameObject* Effect(GameObject& parent, const char* name, glm::vec3 position, glm::vec4 color, bool loop) {
    GameObject* object = parent.AddChild(name);
    object->transform.SetPosition(position);
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->playOnAwake = true;
    effect->loop = loop;
    effect->startColor = color;
    effect->burstCount = 40;
    // Left hidden with play on awake set, so activating the object is what starts the effect.
    object->SetActive(false);
    return object;
}

}  // namespace

Gamemanager* BuildLevelManager(engine::Scene& scene, const LevelLayout& layout, GameObject*& startCam) {
    GameObject* object = scene.Create("GameManager");
    auto* manager = object->AddComponent<Gamemanager>();
    object->AddComponent<engine::AudioSource>()->SetClip(SharedClip("final"));

    const glm::vec3 ring = layout.arenaCentre;
    const glm::vec3 fighter = layout.playerSpot + kEyeLevel;
    const glm::vec3 opponent = layout.enemySpot + kEyeLevel;
    // Has the lowest priority, 5, so it can stay active throughout and is what remains when the
    // other views are off.
    manager->playerCam = Camera(
        *object, "playerCam",
        {ring + glm::vec3(0.0f, 2.3f, -5.2f), ring + glm::vec3(0.0f, 1.6f, 0.0f), CameraPriority::fight}, true, true);
    manager->enemyCam = Camera(*object, "enemyCam",
                               {ring + glm::vec3(1.8f, 2.1f, -4.4f), fighter, CameraPriority::enemyTurn}, false, true);
    manager->FinalCam =
        Camera(*object, "FinalCam", {ring + glm::vec3(-0.4f, 1.8f, -3.4f), opponent, CameraPriority::finalShake}, false,
               false);
    // Mirrors FinalCam across the ring's centre line and aims at the player's spot instead of the
    // enemy's.
    manager->FinalCam_Enemy =
        Camera(*object, "FinalCam_Enemy", {ring + glm::vec3(0.4f, 1.8f, -3.4f), fighter, CameraPriority::finalShake},
               false, true);
    manager->endCam =
        Camera(*object, "endCam", {layout.playerSpot + glm::vec3(-2.2f, 1.5f, -1.4f), fighter, CameraPriority::ending},
               false, false);
    manager->endCam_Enemy =
        Camera(*object, "endCam_Enemy",
               {layout.enemySpot + glm::vec3(2.2f, 1.5f, -1.4f), opponent, CameraPriority::ending}, false, false);
    // Goes to the caller through the reference, overwriting whatever it held, and is not stored in
    // the manager.
    startCam =
        Camera(*object, "startCam",
               {ring + glm::vec3(0.0f, 6.0f, -9.0f), ring + glm::vec3(0.0f, 1.0f, 0.0f), CameraPriority::fightIntro},
               false, false);
    manager->starBlast =
        Effect(*object, "starBlast", ring + glm::vec3(0.0f, 3.0f, 0.0f), {1.0f, 0.95f, 0.5f, 1.0f}, false);
    // Loops until its object is switched off, whereas starBlast is a single burst.
    manager->popEffects =
        Effect(*object, "popEffects", ring + glm::vec3(0.0f, 2.0f, 0.0f), {0.9f, 0.4f, 0.9f, 1.0f}, true);
    return manager;
}
