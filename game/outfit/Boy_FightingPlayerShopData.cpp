/*
 * Runs the header camera as a routine started on each enable, and logs dress changes before the
 * base class applies them.
 */
#include "game/outfit/Boy_FightingPlayerShopData.h"

#include "engine/log/Log.h"

void Boy_FightingPlayerShopData::OnEnable() { StartRoutine(ShowHeaderCamera()); }

engine::Routine Boy_FightingPlayerShopData::ShowHeaderCamera() {
    if (headerCamera) headerCamera->SetActive(true);
    co_await engine::Wait(1.0f);
    // Tested again because the camera may have gone during the wait.
    if (headerCamera) headerCamera->SetActive(false);
}

void Boy_FightingPlayerShopData::DressUpdate(const engine::RendererBase::MaterialList& selectedDress) {
    engine::Log::Info("dress update");
    OutfitApplier::DressUpdate(selectedDress);
}
