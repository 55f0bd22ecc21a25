#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "content/level/LevelDescription.h"

// The outcome of reading a level file: the level, or one line naming the file, the item (index
// and type) and the field at fault, such as
//   content/levels/05.json: item 12 (jump pad): field "gapLength" must be a number above 0 and at most 20, not 0
struct LevelLoadResult {
    std::optional<LevelDescription> level;
    std::string error;

    bool ok() const { return level.has_value(); }
};

// Reads and checks one level file (content/levels/NN.json); never throws.
LevelLoadResult LoadLevelFile(const std::filesystem::path& path);

// LoadLevelFile's result kept for the process: the file is read again only when its size or
// modification time changed, so a level started again costs no parse.
LevelLoadResult LoadLevelFileKept(const std::filesystem::path& path);

// The same for text already in memory; `file` names it in messages.
LevelLoadResult ParseLevelText(const std::string& text, const std::string& file);
