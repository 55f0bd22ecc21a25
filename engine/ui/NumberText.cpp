/*
 * Turns floats and ints into display text and rounds floats to ints. FloatText takes the shortest
 * digits and the exponent from std::to_chars, then has them laid out by FixedText or ExponentText,
 * depending on the size of the exponent. RoundToInt and TruncateToInt work in double and both
 * finish in ClampToInt.
 */
#include "engine/ui/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

// Decimal exponents written out in full (1e-4 up to 9999999); others take exponent form.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 6;

int ClampToInt(double whole) {
    // Casting NaN or an out-of-range double to int is undefined behaviour, so these cases are
    // settled before the cast.
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// The exponent gets at least two digits: "15" with -7 becomes "1.5E-07", and a lone digit "1" with
// 7 becomes "1E+07" without a point.
std::string ExponentText(std::string_view digits, int exponent) {
    std::string out(1, digits[0]);
    if (digits.size() > 1) {
        out += '.';
        out.append(digits.substr(1));
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// `digits` d1 d2 ... dn stand for d1.d2...dn x 10^exponent.
std::string FixedText(std::string_view digits, int exponent) {
    const int size = static_cast<int>(digits.size());
    const int integerDigits = exponent + 1;
    // 0.05 arrives as "5" with exponent -2, so integerDigits is -1 and one zero goes between the
    // point and the digit.
    if (integerDigits <= 0)
        return "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + std::string(digits);
    // 1200 arrives as "12" with exponent 3: four integer digits are wanted, two are there, two
    // zeros are added.
    if (integerDigits >= size)
        return std::string(digits) + std::string(static_cast<std::size_t>(integerDigits - size), '0');
    const auto split = static_cast<std::size_t>(integerDigits);
    return std::string(digits.substr(0, split)) + "." + std::string(digits.substr(split));
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // Catches negative zero too, since it compares equal to zero.
    if (value == 0.0f) return "0";

    // Shortest round-trip digits, in the form [-]d[.ddd]e[+-]xx.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc()) return "NaN";  // cannot happen with this buffer size
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const bool fixed = exponent >= kLowestFixedExponent && exponent <= kHighestFixedExponent;
    std::string out = negative ? "-" : "";
    out += fixed ? FixedText(digits, exponent) : ExponentText(digits, exponent);
    return out;
}

int RoundToInt(float value) {
    const double v = value;
    const double below = std::floor(v);
    const double fraction = v - below;
    double whole = below;
    // On an exact half the odd floor moves up and the even one stays: 37.5 has floor 37 and gives
    // 38, 12.5 stays at 12, and -0.5 has floor -1 and gives 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
    return ClampToInt(whole);
}

int TruncateToInt(float value) { return ClampToInt(std::trunc(static_cast<double>(value))); }

std::string IntText(int value) { return std::to_string(value); }

}  // namespace engine
