#pragma once
#include <string_view>

namespace engine {

// What may leave the game for the desktop's opener: a web page, an http:// or https:// address
// (scheme in any case) with a host, or one of the game's own installed pages, a file:/// address
// of an absolute path to an .html file without "." or ".." steps. No spaces or control
// characters, of a sane length. Anything else (other files, javascript:, a leading '-' an opener
// would read as an option) is refused.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
