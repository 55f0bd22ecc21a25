#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InputKind.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

// A hint in the words of the player's input ("TAP TO PLAY", "PRESS ENTER", "PRESS A"): it puts
// the words for what the player last played with (InputState::lastKind) on `text` and follows
// a change. A kind without words of its own gets the pointer's.
class InputHint : public Component {
public:
    Ref<Text> text;
    std::string pointer;
    std::string keyboard;
    std::string pad;

    const std::string& WordsFor(InputKind kind) const;

    void OnEnable() override;
    void Update() override;

private:
    void Show();
};

}  // namespace engine
