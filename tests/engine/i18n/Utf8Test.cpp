/*
 * Checks the two ways of reading UTF-8: a decoder that turns broken bytes into question marks and
 * carries on, and a validator that rejects the whole text. The same kinds of damage go through
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/Utf8.h"

TEST(Utf8Test, DecodesCharactersAndReadsBrokenBytesAsQuestionMarks) {
    struct Case {
        std::string text;
        std::vector<unsigned> expected;
    };
    // For é, C3 gives the upper bits 3 and A9 the lower six 0x29, so 3 * 64 + 0x29 = 0xE9.
    const Case cases[] = {
        {"Hi", {'H', 'i'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},  // été
        {"\xE2\x82\xAC", {0x20AC}},                // euro sign
        {"\xF0\x9F\x8D\x94", {0x1F354}},           // a four-byte character
        {"a\xC3", {'a', '?'}},                     // cut short at the end
        {"\xC3(", {'?', '('}},                     // continuation byte missing
        {"\xFF", {'?'}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned> decoded;
        engine::ForEachCodepoint(c.text, [&](unsigned cp) { decoded.push_back(cp); });
        EXPECT_EQ(decoded, c.expected) << "text of " << c.text.size() << " bytes";
    }
}

TEST(Utf8Test, TellsWholeTextFromBrokenBytes) {
    // The literal is split because a hex escape swallows every hex digit after it, including the
    // e.
    EXPECT_TRUE(
        engine::IsValidUtf8("Stra\xC3\x9F"
                            "e \xE2\x82\xAC"));
    EXPECT_TRUE(engine::IsValidUtf8(""));
    for (const char* broken : {"a\xC3", "\xC3(", "\xFF", "\xE2\x82"})
        EXPECT_FALSE(engine::IsValidUtf8(broken)) << broken;
}
