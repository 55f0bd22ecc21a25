#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "content/level/LevelDescription.h"

// Reads one entry of "items": its type, position, size and the tuning fields of its type, each
// checked for type and range on its own. Rules that relate an item to the track or to other
// items are LevelValidator's. Throws LevelFileError.
TrackItem ReadTrackItem(const nlohmann::json& entry, const std::string& file, std::size_t index);
