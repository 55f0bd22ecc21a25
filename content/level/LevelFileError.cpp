/*
 * Builds the message parts that the level checks share; FailField joins them into one
 * LevelFileError.
 */
#include "content/level/LevelFileError.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "content/level/TrackItemTypes.h"

std::string ItemPlace(const std::string& file, std::size_t index, TrackItemType type) {
    return file + ": item " + std::to_string(index) + " (" + std::string(LabelOf(type)) + ")";
}

std::string QuotedText(std::string_view text) {
    // The replace handler swaps invalid UTF-8 for a replacement character; by default dump would
    // throw its own exception instead of returning text.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void FailField(const std::string& place, std::string_view field, std::string_view problem) {
    throw LevelFileError(place + ": field " + QuotedText(field) + " " + std::string(problem));
}

std::string NumberText(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    return text.str();
}
