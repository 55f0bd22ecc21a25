// SPDX-License-Identifier: MIT
// The window module's second entry point: SDL's simple message box for the line a failed start
// or run ended with. It needs no window and no initialised SDL (it opens its own display).
#include <SDL.h>

#include "app/window/WindowModule.h"

extern "C" bool bellybash_show_error_box(const char* line) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Belly Bash", line, nullptr) == 0;
}
