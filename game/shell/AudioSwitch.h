#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A settings button that turns the game's sound or its music on and off through the audio
// manager (which keeps the choice), its caption saying the state: "SOUND: ON", "SOUND: 60%" below
// full volume, "SOUND: OFF". The caption
// follows changes made elsewhere too (the M key) while the button is shown.
class AudioSwitch : public engine::Component {
public:
    enum class Channel { Sound, Music };

    Channel channel = Channel::Sound;
    engine::Ref<engine::Text> caption;

    // The button's click.
    void Flip();
    // The minus and plus buttons beside it: the channel's volume by `percent`.
    void StepVolume(int percent);
    void OnEnable() override;
    void Update() override;

private:
    void ShowState();
};
