#pragma once
#include <string>

#include "content/models/CharacterMeshes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMesh.h"

// One character model as the runner, the fighter and the opponent carry it: the body object
// holds the skinned mesh (blend shape 0 fat, material slot 1 the dress) and the animation
// controller; the "Head" hangs below it, with the model's own "Hair" unless `ownHair` is off
// (models that wear outfits get their hair styles from AddOutfitPieces).
struct CharacterModel {
    engine::GameObject* object = nullptr;
    engine::SkinnedMesh* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* hair = nullptr;  // null when the model has no hair of its own
};

// The body is drawn from the character's model file and posed by CharacterPoses::Preview until
// the caller picks another chooser.
CharacterModel BuildCharacterModel(engine::GameObject& parent, std::string name, CharacterKind kind,
                                   bool ownHair = true);

// Makes every piece worn on the model follow its skeleton: what hangs under the "Head" follows
// the head joint, the feet and shoes beside the body the foot on their side. Call again after
// adding pieces.
void BindWornPieces(const CharacterModel& model);

// Hair, hats and glasses are made for a head of radius 0.16 centred on the "Head" object; the
// modelled heads are rounder and their faces stand further forward, so what hangs there is scaled.
inline constexpr glm::vec3 wornOnHeadScale{1.24f, 1.14f, 1.3f};

// The names the model objects get under every character.
inline constexpr const char* girlModelName = "Girl";
inline constexpr const char* boyModelName = "Boy";
