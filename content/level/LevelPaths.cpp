/*
 * Maps a level scene's build index to the path of its JSON file in the shipped levels folder.
 */
#include "content/level/LevelPaths.h"

#include <string>

#include "content/data/ShippedFolder.h"
#include "game/shell/SceneIndices.h"

// Where an installed game keeps its levels, from the installed executable's folder.
#ifndef BELLYBASH_INSTALLED_LEVELS_DIR
#define BELLYBASH_INSTALLED_LEVELS_DIR "../share/games/bellybash/levels"
#endif

std::filesystem::path ShippedLevelsDir() { return ShippedFolder(BELLYBASH_INSTALLED_LEVELS_DIR, "levels"); }

std::filesystem::path LevelFileName(int sceneIndex) {
    // The bounds are inclusive. Index 5 is padded to "05.json", while 12 stays "12.json".
    if (sceneIndex < SceneIndices::firstLevel || sceneIndex > SceneIndices::lastLevel) return {};
    const std::string digits = std::to_string(sceneIndex);
    return (digits.size() < 2 ? "0" + digits : digits) + ".json";
}

std::filesystem::path LevelFilePath(int sceneIndex) {
    const auto name = LevelFileName(sceneIndex);
    // An empty name is passed on as it is, since joining it to the folder would give a path that
    // is not empty.
    return name.empty() ? name : ShippedLevelsDir() / name;
}
