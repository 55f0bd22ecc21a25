#pragma once
#include <filesystem>
#include <string>

// A folder of shipped data ("levels", "lang"): `installedFromBin` from the folder of an installed
// binary (found through /proc/self/exe), else BELLYBASH_CONTENT_DIR/folder when that exists (a
// build run from its tree), else <bin>/content/folder.
std::filesystem::path ShippedDataDir(const std::filesystem::path& installedFromBin, const std::string& folder);

// The folder of the shipped level files: <bin>/../share/games/bellybash/levels beside an installed
// binary (found through /proc/self/exe), else BELLYBASH_CONTENT_DIR "/levels" when that exists (a
// build run from its tree), else <bin>/content/levels.
std::filesystem::path ShippedLevelsDir();

// File name of a level scene's file, "05.json" for build index 5; empty outside 2 to 30.
std::filesystem::path LevelFileName(int sceneIndex);

// ShippedLevelsDir() / LevelFileName(sceneIndex); empty outside 2 to 30.
std::filesystem::path LevelFilePath(int sceneIndex);
