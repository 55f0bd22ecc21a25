// The web build's standard library has no floating-point to_chars or from_chars; its stand-in
// must write and read exactly what the desktop's library does.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "web/compat/FloatChars.h"

namespace {

using bellybash_compat::FloatForm;

// The reference text. Plain calls the overload without a format, which picks fixed or scientific
// notation by itself, whichever is shorter.
template <typename T>
std::string Desktop(T value, FloatForm form) {
    // Tiny doubles in Fixed form give the longest texts: the smallest, 5e-324, takes 326
    // characters, so 512 leaves room.
    char text[512];
    std::to_chars_result r = form == FloatForm::Plain ? std::to_chars(text, text + sizeof text, value)
                             : form == FloatForm::Fixed
                                 ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                                 : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return std::string(text, r.ptr);
}

// A refusal becomes "(error)", which no number's text equals, so it counts as a mismatch instead
// of passing unnoticed.
template <typename T>
std::string StandIn(T value, FloatForm form) {
    char text[512];
    bellybash_compat::WriteResult r = bellybash_compat::FloatToChars(text, text + sizeof text, value, form);
    return r.ec == std::errc() ? std::string(text, r.ptr) : "(error)";
}

// Every kind of float: whole numbers, the game's usual values, powers of two and ten, subnormals,
// the extremes, and a spread of random bit patterns.
template <typename T, typename Bits>
std::vector<T> Samples(int randomCount) {
    // Negative zero is listed apart from zero because its sign must be written too, as "-0".
    std::vector<T> values{
        0,           -T(0),   1,       -1,       T(0.1),  T(35),   T(66.666672), T(1e10), T(123456789012.0),
        T(16777216), T(1e-5), T(1e-4), T(0.001), T(1e15), T(1e16), T(1e22),      T(1e23), T(9.5),
        T(0.5)};
    values.push_back(std::numeric_limits<T>::max());
    values.push_back(std::numeric_limits<T>::lowest());
    values.push_back(std::numeric_limits<T>::min());
    values.push_back(std::numeric_limits<T>::denorm_min());
    values.push_back(std::numeric_limits<T>::infinity());
    values.push_back(-std::numeric_limits<T>::infinity());
    // Even powers of two from 2^-120 to 2^120, and powers of ten from 1e-30 to 1e30 in half steps.
    // T(i) / 2 divides as floating point, so i = 1 gives the square root of ten, not 1. Both
    // ranges fit in a float.
    for (int i = -60; i <= 60; ++i) {
        values.push_back(std::ldexp(T(1), i * 2));
        values.push_back(std::pow(T(10), T(i) / 2));
    }
    // Eighths from -125 to 125 are exact in binary, so their decimal texts are short, such as
    // 0.125.
    for (int i = -1000; i <= 1000; ++i) values.push_back(T(i) / 8);
    // The fixed seed gives the same values on every run, so a mismatch can be reproduced.
    std::mt19937_64 random(7);
    for (int i = 0; i < randomCount; ++i) {
        // For float the cast keeps the low 32 bits of each 64-bit draw. Patterns that turn out to
        // be NaN are dropped, so slightly fewer than randomCount values are added; infinities
        // stay.
        const T v = std::bit_cast<T>(static_cast<Bits>(random()));
        if (!std::isnan(v)) values.push_back(v);
    }
    // The remainder fills only the low 20 bits. The exponent bits stay zero in both float and
    // double, which makes each value a subnormal, or zero.
    for (int i = 0; i < randomCount / 4; ++i)
        values.push_back(std::bit_cast<T>(static_cast<Bits>(random() % 0x100000)));  // subnormals
    return values;
}

// Writes each sample with both libraries in each form and compares the texts character by
// character.
template <typename T, typename Bits>
void ExpectTextsMatch(int randomCount) {
    int mismatches = 0;
    for (T v : Samples<T, Bits>(randomCount)) {
        for (FloatForm form : {FloatForm::Plain, FloatForm::Scientific, FloatForm::Fixed}) {
            // Doubles beyond 1e40 in size, infinities among them, are still compared in the other
            // two forms.
            if (form == FloatForm::Fixed && std::fabs(v) > T(1e40)) continue;  // hundreds of digits
            const std::string desktop = Desktop(v, form), standIn = StandIn(v, form);
            // The count rises only when the texts differ, and only the first ten are printed. With
            // 500 mismatches the log shows ten of them and then the total from the check below.
            if (desktop != standIn && ++mismatches <= 10)
                ADD_FAILURE() << "value " << desktop << " form " << int(form) << ": stand-in wrote " << standIn;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Lets values be compared by their bits, since == takes 0 and -0 as equal and would hide a lost
// sign.
template <typename T>
auto Bits(T value) {
    if constexpr (sizeof(T) == 4)
        return std::bit_cast<std::uint32_t>(value);
    else
        return std::bit_cast<std::uint64_t>(value);
}

template <typename T>
void ExpectReadsMatch(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        T desktop = T(-7), standIn = T(-7);
        const std::from_chars_result d = std::from_chars(text.data(), text.data() + text.size(), desktop);
        const bellybash_compat::ReadResult s =
            bellybash_compat::FloatFromChars(text.data(), text.data() + text.size(), standIn);
        EXPECT_EQ(s.ec, d.ec) << "'" << text << "'";
        // Where reading stopped matters as much as the value: "2e3x" gives 2000 and stops at
        // offset 3, while "1e+" gives 1 and stops at offset 1, before the unfinished exponent.
        EXPECT_EQ(s.ptr - text.data(), d.ptr - text.data()) << "'" << text << "'";
        if (std::isnan(desktop))
            EXPECT_TRUE(std::isnan(standIn)) << "'" << text << "'";
        else
            EXPECT_EQ(Bits(standIn), Bits(desktop)) << "'" << text << "' read " << standIn << " not " << desktop;
    }
}

}  // namespace

TEST(FloatChars, FloatTextsMatchTheDesktopLibrary) { ExpectTextsMatch<float, std::uint32_t>(20000); }

TEST(FloatChars, DoubleTextsMatchTheDesktopLibrary) { ExpectTextsMatch<double, std::uint64_t>(10000); }

// The texts lean towards the edges of the grammar: from_chars takes no leading plus or space, and
// "0x10" reads as 0 and stops at the x. The expected results come from the desktop library, not
// from a table here.
TEST(FloatChars, ReadingMatchesTheDesktopLibrary) {
    const std::vector<std::string> texts{"0",
                                         "-0",
                                         "1",
                                         "35",
                                         "66.66667",
                                         "1e10",
                                         "1.5e-07",
                                         ".5",
                                         "5.",
                                         "-.5",
                                         "1e",
                                         "1e+",
                                         "1e-",
                                         "2e3x",
                                         "",
                                         "-",
                                         "+1",
                                         " 1",
                                         "x",
                                         ".",
                                         "inf",
                                         "-inf",
                                         "INF",
                                         "infinity",
                                         "infin",
                                         "nan",
                                         "-nan",
                                         "nan(1)",
                                         "NaN",
                                         "0x10",
                                         "-0x1p3",
                                         "1e400",
                                         "-1e400",
                                         "1e-400",
                                         "4e-320",
                                         "1e-45",
                                         "3e-39",
                                         "1e39",
                                         "1e-50",
                                         "123456789012345678901234567890",
                                         "0.000000000000000000000000000000000000000000001",
                                         "1.0000000000000000000000000000000001"};
    // The same texts test different limits in each type: 1e39 is an ordinary double but too large
    // for a float, and 3e-39 is subnormal only as a float.
    ExpectReadsMatch<double>(texts);
    ExpectReadsMatch<float>(texts);
}

// The shortest text for this float is "66.66667", eight characters, so three bytes cannot hold it
// and the call must report that through its error code.
TEST(FloatChars, ATooSmallBufferIsRefused) {
    char text[3];
    EXPECT_EQ(bellybash_compat::FloatToChars(text, text + sizeof text, 66.666672f, FloatForm::Plain).ec,
              std::errc::value_too_large);
}
