#pragma once
#include <glm/glm.hpp>

// The game's calls into its page (web/page.js), which owns the canvas, the browser's storage and
// the progress lock.
namespace PageBridge {

// Where the page keeps the saved progress: an IndexedDB-backed folder, loaded before the game starts.
inline constexpr const char* kDataDir = "/data";

// The canvas's size in pixels, as the page has fitted it to the screen.
glm::ivec2 CanvasSize();
// Writes the progress folder back to the browser's storage now (the page also does every second
// and whenever it is hidden).
void SaveProgress();
// One frame of the game took this long on the main thread (for the page's frame statistics).
void FrameDone(double milliseconds);
// The first level's start screen is on the canvas.
void StartScreenShown();
// The run is over with this exit code (the built-in player's levels are played, or it failed).
void GameEnded(int exitCode);

}  // namespace PageBridge
