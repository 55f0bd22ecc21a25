#pragma once
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class Gamemanager;
class OutfitApplier;

// How a model's shoe containers are laid out, as each applier expects them.
enum class FootLayout {
    // The container carries the bare foot's renderer itself (the girl runner, the girl preview).
    ContainerIsFoot,
    // "sheosParent" holds one foot object per side (its renderer the bare foot); child 0 of each
    // foot is the container (the girl fighter).
    FootHoldsContainer,
    // A bare foot beside each container, never switched off; shoes cover it (the boy's models).
    FootBesideContainer,
};

// The item containers of one model, every child in catalog order (child i is item i).
struct OutfitPieces {
    engine::GameObject* hairCommon = nullptr;  // "hair_common" under the head; style 0 shown
    engine::GameObject* hairEpic = nullptr;    // "hair_epic" under the head, all hidden
    engine::GameObject* hats = nullptr;        // under the head, all hidden
    engine::GameObject* glasses = nullptr;     // under the head, all hidden
    engine::GameObject* rightShoes = nullptr;  // shoe containers, all hidden
    engine::GameObject* leftShoes = nullptr;
    engine::GameObject* sheosParent = nullptr;  // FootHoldsContainer only
};

// Builds every hair style, hat, pair of glasses and pair of shoes of `kind` onto `model`: they
// hang under its "Head" and its feet, so they follow the model wherever it goes.
OutfitPieces AddOutfitPieces(const CharacterModel& model, CharacterKind kind, FootLayout feet);

// Only the two hair tiers ("hair_common" with style 0 shown, "hair_epic"), for a figure that
// wears nothing else; fills hairCommon and hairEpic.
OutfitPieces AddHairStyles(const CharacterModel& model, CharacterKind kind);

// Wires an applier's containers and skinned mesh to `pieces`.
void WireApplier(OutfitApplier& applier, const CharacterModel& model, const OutfitPieces& pieces);

// The level manager among the scene's roots (it holds the boy's appliers), or null.
Gamemanager* FindLevelManager(engine::Scene& scene);
