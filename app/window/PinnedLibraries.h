#pragma once

// Sanitizer builds only (a no-op otherwise): marks every shared library now in the process as
// never to be unloaded. The GL driver unloads itself when the window closes; the leak check at
// exit then finds its left-overs in an "<unknown module>" no suppression can name. Kept mapped,
// they show under their library's name and tests/lsan.supp skips them by that name alone.
// True when it pinned them, false in a plain build.
bool PinLoadedLibraries();
