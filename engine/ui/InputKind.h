#pragma once

namespace engine {

class InputState;

// How the player is playing, which the hints speak to. This is the one place that decides it:
// another kind of controller joins as a value here and a rule in NoteInput.
enum class InputKind { Pointer, Keyboard };

// The kind the player used last: the pointer until a key is pressed. It lasts across scenes.
InputKind LastInputKind();
// Looks at one applied frame of input (the event system does, every frame): a key press makes it the keyboard (Enter's
// click on the shown button included), a press of the pointer itself the pointer.
void NoteInput(const InputState& input);
// Back to the pointer (a new game in tests).
void ForgetInputKind();

}  // namespace engine
