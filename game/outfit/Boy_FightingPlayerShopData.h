#pragma once
#include "engine/core/Routine.h"
#include "game/outfit/BoyOutfitApplier.h"

// Outfit applier of the boy fighter model; whenever it is shown it flashes its header camera
// for a second.
class Boy_FightingPlayerShopData : public BoyOutfitApplier {
public:
    engine::Ref<engine::GameObject> headerCamera;

    void OnEnable() override;
    void DressUpdate(const engine::RendererBase::MaterialList& selectedDress) override;

private:
    engine::Routine ShowHeaderCamera();
};
