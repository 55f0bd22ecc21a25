#pragma once
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// The ears of the scene, usually on the main camera. Game audio is heard only while at least
// one listener is active and enabled: disabling every listener (the game does while an ad
// shows) silences the output without stopping any source.
class AudioListener : public Component {
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;  // set while counted as enabled
};

}  // namespace engine
