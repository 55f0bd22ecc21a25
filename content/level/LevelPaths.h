#pragma once
#include <filesystem>

// The folder of the shipped level files: <bin>/../share/games/bellybash/levels beside an installed
// binary (found through /proc/self/exe), else BELLYBASH_CONTENT_DIR "/levels" when that exists (a
// build run from its tree), else <bin>/content/levels.
std::filesystem::path ShippedLevelsDir();

// File name of a level scene's file, "05.json" for build index 5; empty outside 2 to 30.
std::filesystem::path LevelFileName(int sceneIndex);

// ShippedLevelsDir() / LevelFileName(sceneIndex); empty outside 2 to 30.
std::filesystem::path LevelFilePath(int sceneIndex);
