/*
 * Keeps a static map from sound name to clip: the first request generates the clip, later ones get
 * the same pointer.
 */
#include "content/prefabs/SharedClips.h"

#include <map>

#include "engine/audio/AudioClipGenerator.h"

std::shared_ptr<const engine::AudioClip> SharedClip(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    auto clip = engine::GenerateClip(name);
    made.emplace(name, clip);
    return clip;
}
