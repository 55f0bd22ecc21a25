#pragma once
#include <string>
#include <string_view>

#include "engine/store/StoredValue.h"

namespace engine {

// One JSON object, keys sorted: ints as integers, floats always with a decimal point or exponent,
// strings as strings. Bytes that are not UTF-8 show as U+FFFD instead of failing.
std::string PrefsToJson(const PrefsMap& values);

// The text as a JSON string literal, so a key with quotes or newlines stays on one clear log line.
std::string QuotedForLog(std::string_view text);

}  // namespace engine
