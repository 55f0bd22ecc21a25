/*
 * Words the faults found in level files: ItemPlace says where, and FailField joins that place with
 * the field and the problem and throws the result.
 */
#include "content/level/LevelFileError.h"

#include <sstream>

#include "content/level/TrackItemTypes.h"

std::string ItemPlace(const std::string& file, std::size_t index, TrackItemType type) {
    return file + ": item " + std::to_string(index) + " (" + std::string(LabelOf(type)) + ")";
}

void FailField(const std::string& place, std::string_view field, std::string_view problem) {
    throw LevelFileError(place + ": field \"" + std::string(field) + "\" " + std::string(problem));
}

std::string NumberText(double value) {
    std::ostringstream text;
    // Six significant digits, without trailing zeros: 20.0 prints as 20.
    text.precision(6);
    text << value;
    return text.str();
}
