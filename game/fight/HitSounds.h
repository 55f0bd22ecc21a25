#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

class AudioManager;
class Charactermanager;

// The sounds of a blow landing, the same for both fighters: the first live source of the
// striker's list voices the blow with a random clip (the bonus object's hits on a bonus fight,
// otherwise the shown character's voice), and each further source adds the "jump" thud, panned to
// where that source is. Nothing plays without the sound player; an empty clip list leaves the
// first source silent.
void PlayHitSounds(AudioManager* sounds, const Charactermanager* characters,
                   const std::vector<engine::Ref<engine::AudioSource>>& sources, bool bonusBlow);
