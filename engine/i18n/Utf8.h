#pragma once
#include <string_view>

namespace engine {

// Decodes the character starting at `i`: its code point and byte length, or a length of 0 when
// the bytes there are not a whole UTF-8 sequence.
inline std::size_t DecodeUtf8(std::string_view text, std::size_t i, unsigned* codepoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) return 0;
    unsigned cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    *codepoint = cp;
    return static_cast<std::size_t>(extra) + 1;
}

// Calls `fn(codepoint)` for each character of a UTF-8 string; a broken sequence reads as '?'.
template <typename Fn>
void ForEachCodepoint(std::string_view text, Fn&& fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned cp = 0;
        const std::size_t length = DecodeUtf8(text, i, &cp);
        fn(length ? cp : static_cast<unsigned>('?'));
        i += length ? length : 1;
    }
}

inline bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        unsigned cp = 0;
        const std::size_t length = DecodeUtf8(text, i, &cp);
        if (!length) return false;
        i += length;
    }
    return true;
}

}  // namespace engine
