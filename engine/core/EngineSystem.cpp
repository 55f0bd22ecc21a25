/*
 * Gives slots and hooks their fixed text names. The switches have no default case, which lets a
 * compiler warn when a new enumerator lacks a name.
 */
#include "engine/core/EngineSystem.h"

namespace engine {

const char* SlotName(SystemSlot slot) {
    switch (slot) {
        case SystemSlot::Physics:
            return "physics";
        case SystemSlot::Audio:
            return "audio";
        case SystemSlot::UiEvents:
            return "ui events";
        case SystemSlot::ClipPlayers:
            return "clip players";
        case SystemSlot::Tweens:
            return "tweens";
        case SystemSlot::Cameras:
            return "cameras";
        // Count is the number of slots, not a slot, so it ends at "?".
        case SystemSlot::Count:
            break;
    }
    return "?";
}

const char* HookName(SystemHook hook) {
    switch (hook) {
        case SystemHook::FixedStep:
            return "FixedStep";
        case SystemHook::BeforeUpdate:
            return "BeforeUpdate";
        case SystemHook::AfterRoutines:
            return "AfterRoutines";
        case SystemHook::AfterLateUpdate:
            return "AfterLateUpdate";
        case SystemHook::BeforeSceneUnload:
            return "BeforeSceneUnload";
    }
    // Hooks are bit flags: a combined value such as 3 matches no case and lands here.
    return "?";
}

}  // namespace engine
