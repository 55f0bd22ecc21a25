/*
 * Enabling the component starts a routine that shows a camera object, waits and hides it; the
 * reference is tested again after the wait because the object may be gone by then.
 */
#include "game/fight/GirlHeaderCamera.h"

namespace {
constexpr float kPortraitSeconds = 1.0f;
}  // namespace

void GirlHeaderCamera::OnEnable() { StartRoutine(HeaderCameraDeactive()); }

engine::Routine GirlHeaderCamera::HeaderCameraDeactive() { return FlashHeaderCamera(headerCamera); }

engine::Routine GirlHeaderCamera::FlashHeaderCamera(engine::Ref<engine::GameObject> camera) {
    if (camera) camera->SetActive(true);
    co_await engine::Wait(kPortraitSeconds);
    if (camera) camera->SetActive(false);
}
