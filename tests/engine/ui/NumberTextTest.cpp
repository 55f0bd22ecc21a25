/*
 * Checks the conversions between numbers and UI text: the shortest float text that still reads
 * back exactly, rounding and truncation to int, and plain int text. The float cases compare exact
 * strings, so even a change in the last digit or the exponent style fails.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/NumberText.h"

using namespace engine;

TEST(FloatText, ShortestTextThatReadsBackAsTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits stop as soon as the text is unambiguous: 66.66667 is nearest to 66.666672f, while
    // its neighbour needs 66.666664. Plain notation holds at 0.0001 and 1234567; 0.00001 and 1.0e7
    // switch to an exponent of at least two digits. Negative zero loses its sign.
    const Case cases[] = {
        {35.0f, "35"},
        {66.666672f, "66.66667"},
        {200.0f / 3.0f, "66.666664"},  // the float nearest 200/3 is a different one
        {0.5f, "0.5"},
        {-2.0f, "-2"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {100.0f, "100"},
        {12.5f, "12.5"},
        {-0.25f, "-0.25"},
        {0.3f + 0.4f, "0.70000005"},  // float sums show their error, as the platform's text does
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {1.0e7f, "1E+07"},
        {12345678.0f, "1.2345678E+07"},
        {0.00001f, "1E-05"},
        {-3.4028235e38f, "-3.4028235E+38"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << "for " << c.value;
}

TEST(FloatText, EveryTextReadsBackExactly) {
    // Across magnitudes, including values that need all nine digits.
    for (float v = 1.0e-4f; v < 1.0e7f; v = v * 1.37f + 0.011f) {
        const std::string text = FloatText(v);
        float back = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc()) << text;
        // The parser must have used the whole text, or trailing characters would go unnoticed.
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(back, v) << text;
        // The search starts two characters from the end, so a ".0" inside a number such as 1.05
        // does not count.
        ASSERT_EQ(text.find(".0", text.size() - 2), std::string::npos) << "no trailing .0: " << text;
    }
}

// 12.5 gives 12 but 37.5 gives 38, since a tie goes to the even side. Adding 0.5 and truncating
// would give 13 for the first.
TEST(RoundToInt, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    const Case cases[] = {
        {0.125f * 100.0f, 12},
        {0.375f * 100.0f, 38},
        {12.5f, 12},
        {37.5f, 38},
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {12.4999f, 12},
        {12.5001f, 13},
        {-7.6f, -8},
        {99.5f, 100},
        {0.0f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << "for " << c.value;
}

// Converting a float outside the int range is undefined in C++, so the limits must be tested
// before the cast. NaN has no nearer limit and becomes 0.
TEST(RoundToInt, OutOfRangeInputClampsInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(RoundToInt(1.0e20f), kMax);
    EXPECT_EQ(RoundToInt(-1.0e20f), kMin);
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::infinity()), kMax);
    EXPECT_EQ(RoundToInt(-std::numeric_limits<float>::infinity()), kMin);
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(TruncateToInt(1.0e20f), kMax);
    EXPECT_EQ(TruncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(TruncateToInt, DropsTheFractionTowardZero) {
    EXPECT_EQ(TruncateToInt(12.9f), 12);
    EXPECT_EQ(TruncateToInt(-12.9f), -12);
    EXPECT_EQ(TruncateToInt(0.99f), 0);
    EXPECT_EQ(TruncateToInt(100.0f), 100);
}

TEST(IntText, DecimalWithoutPadding) {
    EXPECT_EQ(IntText(42), "42");
    EXPECT_EQ(IntText(-7), "-7");
    EXPECT_EQ(IntText(0), "0");
    // The lowest int has no positive counterpart, so its digits cannot come from negating it as an
    // int.
    EXPECT_EQ(IntText(std::numeric_limits<int>::min()), "-2147483648");
}
