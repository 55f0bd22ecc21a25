#pragma once
#include <filesystem>

// A folder of data the game ships (levels, character models): `installedFromBin` (relative to the
// running binary's folder, found through /proc/self/exe) when that exists, so an installed game
// reads its installed files even on the machine that built it; else BELLYBASH_CONTENT_DIR/`name`
// when that exists (a build run from its tree); else <bin>/content/`name`. The last is returned
// even when missing, so the caller's error names where it looked.
std::filesystem::path ShippedFolder(const char* installedFromBin, const char* name);
