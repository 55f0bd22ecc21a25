#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputKind.h"
#include "engine/ui/Text.h"

namespace engine {

// A hint in the words of the player's input ("TAP TO PLAY" or "PRESS ENTER"): it puts the
// words for the kind the player used last on `text` (see InputKind) and follows a change.
class InputHint : public Component {
public:
    Ref<Text> text;
    std::string pointer;
    std::string keyboard;

    // The words for `kind`; the pointer's when a kind has none of its own.
    const std::string& WordsFor(InputKind kind) const;

    void OnEnable() override;
    void Update() override;

private:
    void Show();
};

}  // namespace engine
