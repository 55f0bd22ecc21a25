#include "app/recording/InputPlayer.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

bool InputPlayer::Apply(engine::Engine& engine, std::int64_t frame, std::string* error) {
    using Kind = engine::PointerEvent::Kind;
    // A release goes where the pointer is by then: after a press or move queued this frame,
    // not where the last frame left it.
    glm::vec2 pointer = engine.input().position();
    while (next_ < script_.commands.size() && script_.commands[next_].frame <= frame) {
        const InputCommand& c = script_.commands[next_++];
        // Scripts count y from the top; the game's pointer counts from the bottom.
        // In doubles, so a recorded fractional y flips back to exactly the float it was. A
        // recording writes a frame's new screen size before its events, which count from it.
        const double height = static_cast<double>(engine.screen().height);
        const glm::vec2 screen(static_cast<float>(c.position.x), static_cast<float>(height - c.position.y));
        switch (c.kind) {
            case InputCommand::Kind::Down:
                engine.input().Queue({Kind::Down, screen});
                pointer = screen;
                break;
            case InputCommand::Kind::Move:
                engine.input().Queue({Kind::Move, screen});
                pointer = screen;
                break;
            case InputCommand::Kind::Up:
                engine.input().Queue({Kind::Up, c.hasPosition ? screen : pointer});
                break;
            case InputCommand::Kind::Key:
                engine.input().QueueKey(c.key);
                break;
            case InputCommand::Kind::Pad:
                engine.input().QueuePad(c.pad);
                break;
            case InputCommand::Kind::Screen:
                engine.screen().width = c.screen.x;
                engine.screen().height = c.screen.y;
                break;
            case InputCommand::Kind::Button: {
                engine::Button* button = engine.GetSystem<engine::EventSystem>().FindButton(c.button);
                if (!button) {
                    *error = "input line " + std::to_string(c.line) + ": no active button named '" + c.button +
                             "' on frame " + std::to_string(frame);
                    return false;
                }
                // A real click: press and release over the button's centre.
                const glm::vec2 centre = engine::EventSystem::ButtonCentre(*button);
                engine.input().QueueClick(centre);
                pointer = centre;
                break;
            }
        }
    }
    return true;
}
