#pragma once
#include <string_view>

namespace engine {

// Only web pages leave the game: an http:// or https:// address (scheme in any case) with a host,
// no spaces or control characters, of a sane length. Anything else (file:, javascript:, a
// leading '-' an opener would read as an option) is refused.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
