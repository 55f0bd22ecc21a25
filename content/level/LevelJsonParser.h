#pragma once
#include <nlohmann/json.hpp>
#include <string>

// Parses the text of a level file. A syntax error, or a key given twice in one object (the
// parser would silently keep the last), throws LevelFileError naming `file`, the byte position
// of a syntax error, and the item and field of a repeated key.
nlohmann::json ParseLevelJson(const std::string& text, const std::string& file);
