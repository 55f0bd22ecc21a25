#include "engine/sdk/OpenableUrl.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
