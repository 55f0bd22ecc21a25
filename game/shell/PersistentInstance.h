#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneAccess.h"

// The claim of a persistent manager (the sound player, the ad and analytics bridges, the banner
// background), made in its Awake: the first one created becomes `instance` and survives every
// scene change; a later copy, which each level scene brings along, destroys itself and returns
// false. Its destruction waits for the end of the frame, so until then the copy must claim,
// create and subscribe nothing: its Awake stops at once.
template <typename T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        engine::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    engine::DontDestroyOnLoad(&self.gameObject());
    return true;
}
