#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SkinnedMesh.h"
#include "engine/ui/Slider.h"
#include "game/outfit/walkPrefab.h"

// The runner. For now it holds what the level scene wires, what the character switch writes
// and what the interface calls; the runner controller and body-size work fill in the motion,
// the jumps and the body blend.
class Walking_Player : public engine::Component {
public:
    // Scene objects wired in the level scene.
    engine::Ref<engine::GameObject> starCamera;
    engine::Ref<engine::GameObject> walkingCamera;
    engine::Ref<engine::GameObject> FlameThrow;
    engine::Ref<engine::GameObject> extraCam;

    // The active character's controller and body, written by Charactermanager.ChangeChar.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SkinnedMesh> meshRenderer;

    // Outfit applier below the runner; found at scene start once the runner controller lands.
    engine::Ref<walkPrefab> walkplayer;

    // Body value slider and the health value (body-size work).
    engine::Ref<engine::Slider> slider;
    float playersliderValue = 0.0f;
    engine::Ref<engine::ParticleEffect> strengthEffect;
    engine::Ref<engine::ParticleEffect> healthEffect;

    bool isFinished = false;
    bool win = false;
    bool startRun = false;

    // Starts the run from the start screen (filled by the runner controller work).
    void PlayGame();
    // The upgrade-screen jiggle (filled by the body-size work).
    void ShopButtShake(float value);
};
