/*
 * Decides by text alone whether an address may be opened; nothing is looked up or decoded. An
 * address must fit the length limit, match one of two forms, web page or shipped page, and then
 * pass a byte check that applies to both.
 */
#include "engine/sdk/OpenableUrl.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

// Lowers only the text, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsWebPage(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

// A page of the game's own: a plain path (no query, no fragment, no steps up or in place, no
// escaped dots that would hide them) to an HTML file.
bool IsShippedPage(std::string_view url) {
    constexpr std::string_view kPrefix = "file:///";
    if (!StartsWithNoCase(url, kPrefix)) return false;
    const std::string_view path = url.substr(kPrefix.size() - 1);
    if (path.find_first_of("?#\\") != std::string_view::npos) return false;
    for (std::string_view step : {"/./", "/../", "//", "%2e", "%2E", "%2f", "%2F"})
        if (path.find(step) != std::string_view::npos) return false;
    return EndsWithNoCase(path, ".html");
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    if (!IsWebPage(url) && !IsShippedPage(url)) return false;
    for (char c : url) {
        // Where char is signed, bytes of 0x80 and up would be negative and count as control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
