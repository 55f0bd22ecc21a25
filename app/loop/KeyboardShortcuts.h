#pragma once

namespace engine {
class Button;
class Engine;
}  // namespace engine

// The keyboard's and the game controller's way to the screen's buttons, the same in the window
// and in scripts: Enter (or the controller's A) presses the shown screen's main button, Escape (B,
// Back) closes the popup on top, M turns all sound off or back on. Each acts before the frame its key press waits for,
// by queueing a click on the button as a script's `button` line does; a button counts only while nothing covers it.
class KeyboardShortcuts {
public:
    // Call before each step, after the frame's input is queued.
    static void Apply(engine::Engine& game);
    // The shown screen's main button (start, next, retry, claim...), or null.
    static engine::Button* MainButton(engine::Engine& game);
    // The close button of the popup or overlay on top, or null when none is shown.
    static engine::Button* PopupClose(engine::Engine& game);
};
