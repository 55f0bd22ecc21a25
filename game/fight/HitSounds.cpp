/*
 * Sounds a landed blow in one pass over the source list, with a flag separating the single voice
 * from the thuds that accompany it.
 */
#include "game/fight/HitSounds.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"

void PlayHitSounds(AudioManager* sounds, const Charactermanager* characters,
                   const std::vector<engine::Ref<engine::AudioSource>>& sources, bool bonusBlow) {
    if (!sounds) return;
    bool first = true;
    for (const auto& sourceRef : sources) {
        engine::AudioSource* source = sourceRef.get();
        if (!source) continue;
        if (!first) {
            sounds->PlayAt("jump", source->transform().position());
            continue;
        }
        // Cleared before the clip list is checked, so an empty list does not hand the voice to the
        // next source.
        first = false;
        // Without a character manager the girl's voices are used.
        const bool male = characters && characters->isMale;
        const AudioManager::ClipList& voices =
            bonusBlow ? sounds->bonusHit : (male ? sounds->boySounds : sounds->girlSounds);
        if (voices.empty()) continue;
        source->SetClip(voices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(voices.size())))]);
        source->Play();
    }
}
