/*
 * Passes the game's calls on to JavaScript through EM_JS functions, whose bodies run in the page.
 * Module.canvas and Module.bellybashPage have to exist before a call that uses them, or that call
 * throws.
 */
#include "app/web/browser/PageBridge.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, page_canvas_width, (), { return Module.canvas.width; });
EM_JS(int, page_canvas_height, (), { return Module.canvas.height; });
EM_JS(void, page_save_progress, (), { Module.bellybashPage.saveProgress(); });
EM_JS(void, page_frame_done, (double ms), { Module.bellybashPage.frameDone(ms); });
EM_JS(void, page_start_screen_shown, (), { Module.bellybashPage.startScreenShown(); });
EM_JS(void, page_game_ended, (int code), { Module.bellybashPage.gameEnded(code); });
// clang-format on

}  // namespace

namespace PageBridge {

// Asks the page anew on each call, so a resized canvas shows at the next one.
glm::ivec2 CanvasSize() { return {page_canvas_width(), page_canvas_height()}; }
void SaveProgress() { page_save_progress(); }
void FrameDone(double milliseconds) { page_frame_done(milliseconds); }
void StartScreenShown() { page_start_screen_shown(); }
void GameEnded(int exitCode) { page_game_ended(exitCode); }

}  // namespace PageBridge
