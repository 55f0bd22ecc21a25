#pragma once
#include <string>

#include "app/cli/Options.h"

// A page takes the game's command line from its address (index.html?args=--autoplay%20--levels%201).
// What needs the desktop (a terminal without a window, files to read or write, the window's size,
// the balance tool) cannot run in a page: one sentence naming the option, or empty when the page
// can run the options.
std::string RefusedInPage(const Options& options);
