// SPDX-License-Identifier: MIT
#include "game/shell/ProgressReset.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "game/shell/AudioManager.h"

void ProgressReset::Request() {
    pending_ = true;
    engine::SceneManager::LoadScene("MainMenu");
}

void ProgressReset::ApplyPending() {
    if (!pending_) return;
    // Lowered before the store is touched, so a refused clear is logged once and not tried again
    // the next time the loading scene calls this.
    pending_ = false;
    std::string why;
    if (!engine::Engine::Current().store().ClearAllBut({AudioManager::kSoundKey, AudioManager::kMusicKey}, &why))
        engine::Log::Error("Reset progress: " + why);
}
