/*
 * Decodes UTF-8 in one forward pass without allocating, handing each code point to a callback and
 * moving on at least one byte each time, so broken input cannot stall it.
 */
#pragma once
#include <string_view>

namespace engine {

// Calls `fn(codepoint)` for each character of a UTF-8 string; a broken sequence reads as '?'.
template <typename Fn>
void ForEachCodepoint(std::string_view text, Fn&& fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // Catches stray continuation bytes and sequences cut off by the end of the text, before
        // the loop below could read past it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            fn(static_cast<unsigned>('?'));
            ++i;
            continue;
        }
        // The mask drops the length bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        unsigned cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        fn(ok ? cp : static_cast<unsigned>('?'));
        // After a bad continuation only the lead is skipped, so a valid character right behind it
        // is still read.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
}

}  // namespace engine
