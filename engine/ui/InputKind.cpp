/*
 * Keeps one value for the whole process, which frames without a key or pointer press leave as it
 * was.
 */
#include "engine/ui/InputKind.h"

#include "engine/core/Input.h"

namespace engine {

namespace {
InputKind lastKind = InputKind::Pointer;
}  // namespace

InputKind LastInputKind() { return lastKind; }

void NoteInput(const InputState& input) {
    // Keys come first and return early, so a key wins over a pointer press in the same frame.
    for (int k = 0; k < kKeyCount; ++k)
        if (input.keyDown(static_cast<Key>(k))) {
            lastKind = InputKind::Keyboard;
            return;
        }
    if (input.down() && !input.pressFromKeys()) lastKind = InputKind::Pointer;
}

void ForgetInputKind() { lastKind = InputKind::Pointer; }

}  // namespace engine
