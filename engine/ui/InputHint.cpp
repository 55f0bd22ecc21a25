#include "engine/ui/InputHint.h"

namespace engine {

const std::string& InputHint::WordsFor(InputKind kind) const {
    return kind == InputKind::Keyboard && !keyboard.empty() ? keyboard : pointer;
}

void InputHint::OnEnable() { Show(); }

void InputHint::Update() { Show(); }

void InputHint::Show() {
    Text* shown = text.get();
    if (!shown) return;
    const std::string& words = WordsFor(LastInputKind());
    if (shown->text != words) shown->text = words;
}

}  // namespace engine
