#pragma once
#include <string>
#include <vector>

#include "content/models/OutfitCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/store/SettingsStore.h"

class AccessPreviewBase;
class DressPreviewBase;
class HairPreviewBase;
class OutfitApplier;

// What a character wears, read off the models a level builds for it: its runner, its fighter and
// its shop preview. Item indices are -1 where nothing of the category shows.
struct Worn {
    OutfitCatalog::DressTier dressTier = OutfitCatalog::DressTier::Common;
    int dress = 0;
    int hairCommon = 0, hairEpic = -1, hat = -1, glasses = -1, shoes = -1;
};

// The active level's outfit holders of one character.
struct OutfitModels {
    OutfitApplier* runner = nullptr;
    OutfitApplier* fighter = nullptr;
    DressPreviewBase* dress = nullptr;  // the shop preview's pickers
    HairPreviewBase* hair = nullptr;
    AccessPreviewBase* access = nullptr;
    engine::SkinnedMesh* previewBody = nullptr;
    // The left foot's shoe containers of the runner, the fighter and the preview.
    engine::GameObject* runnerShoes = nullptr;
    engine::GameObject* fighterShoes = nullptr;
    engine::GameObject* previewShoes = nullptr;

    static OutfitModels Of(bool boy);
};

// The dress (material slot 1) a body wears, by material name ("" when none).
std::string DressOf(const engine::SkinnedMesh* body);
// The material name of the catalogue's dress.
std::string DressName(bool boy, OutfitCatalog::DressTier tier, int index);
// Index of the one active child of a container, -1 when none, -2 when several.
int ShownItem(const engine::GameObject* container);
// Every item of every category owned by both characters.
void UnlockEverything(engine::SettingsStore& store);

// Checks the runner, the fighter and the preview of one character all wear `worn`.
void ExpectWorn(bool boy, const Worn& worn);
