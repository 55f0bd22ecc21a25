#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/level/LevelDescription.h"

// One fault in a level file; what() is the whole message, naming file, item and field.
// It never leaves the loader: LoadLevelFile turns it into its error result.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "content/levels/05.json: item 12 (jump pad)"
std::string ItemPlace(const std::string& file, std::size_t index, TrackItemType type);

// Text from the file in double quotes, escaped as JSON writes it, so a message stays one line.
std::string QuotedText(std::string_view text);

// "<place>: field "<field>" <problem>"
[[noreturn]] void FailField(const std::string& place, std::string_view field, std::string_view problem);

// Shortest readable text of a number in a message: 8, 0.5, -1.9.
std::string NumberText(double value);
