#include "content/prefabs/scene/SharedClips.h"

#include <map>
#include <mutex>

#include "content/sounds/SoundDesign.h"
#include "engine/audio/AudioClipGenerator.h"

void DrawMusicAhead() {
    // The calm loop first: it plays as the first level opens, the driving one once the run starts.
    for (const char* loop : {"menumusic", "music"}) SharedClip(loop)->samples();
}

std::shared_ptr<const engine::AudioClip> SharedClip(const std::string& name) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    const std::lock_guard lock(guard);
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    std::shared_ptr<const engine::AudioClip> clip = DesignedClip(name);
    if (!clip) clip = engine::GenerateClip(name);
    made.emplace(name, clip);
    return clip;
}
