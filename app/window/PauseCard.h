#pragma once
#include <glm/glm.hpp>

// The level's pause card (built with its interface) as the windowed game stands still: the game's
// own event system does not run then, so the window shows the card and presses its buttons.
namespace PauseCard {

// Shows or hides the active scene's card; false when the scene has none.
bool Show(bool shown);
// A press at `point` (screen points) while paused: presses the card's button there, if any.
// Returns whether the game goes on (a button closed the card, or there is no card to press).
bool GoesOnAfterPress(glm::vec2 point);

}  // namespace PauseCard
