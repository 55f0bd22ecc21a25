/*
 * Picks the words for the last used input kind on enable and on each update, and writes them only
 * when they differ.
 */
#include "engine/ui/InputHint.h"

#include "engine/core/Engine.h"

namespace engine {

const std::string& InputHint::WordsFor(InputKind kind) const {
    const std::string& words = kind == InputKind::Keyboard ? keyboard : kind == InputKind::Pad ? pad : pointer;
    // The result is still empty when pointer itself is.
    return words.empty() ? pointer : words;
}

void InputHint::OnEnable() { Show(); }

void InputHint::Update() { Show(); }

void InputHint::Show() {
    Text* shown = text.get();
    if (!shown) return;
    const std::string& words = WordsFor(Engine::Current().input().lastKind());
    if (shown->text != words) shown->text = words;
}

}  // namespace engine
