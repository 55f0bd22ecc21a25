/*
 * Writes floating-point numbers as their shortest round-trip text and reads them back, using the C
 * library's formatting and parsing. Writing finds the digits and decimal exponent first, then lays
 * them out in fixed or scientific form and copies the text only if it fits. Reading screens the
 * start of the text, lets strtof or strtod parse a copy, and maps the stopping point back to the
 * caller's range. The public overloads forward to templates shared by float and double.
 */
#include "FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace bellybash_compat {
namespace {

// A float goes through strtof because parsing to double and then narrowing would round twice and
// could give a neighbouring float.
template <typename T>
T ReadBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// The number tested is mantissa times ten to `lastDigitExponent`: 25 and -2 become "25e-2", which
// is 0.25.
template <typename T>
bool ReadsBackAs(std::uint64_t mantissa, int lastDigitExponent, T value) {
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa), lastDigitExponent);
    return ReadBack<T>(text) == value;
}

// The fewest significant digits that read back as `value` (finite, positive) and, of those, the
// nearest to it; with the decimal exponent of the first digit. Of the two p-digit numbers around
// the value either may be the one that reads back (beside a power of two, only the farther one).
template <typename T>
void ShortestDigits(T value, std::string* digits, int* exponent) {
    // Far more digits than the type holds: enough to tell on which side of a half the rest lies.
    char exact[96];
    std::snprintf(exact, sizeof exact, "%.60e", static_cast<double>(value));
    std::string all;
    const char* e = std::strchr(exact, 'e');
    for (const char* c = exact; c != e; ++c)
        if (*c != '.') all += *c;
    const int firstExponent = std::atoi(e + 1);
    std::uint64_t mantissa = 0;
    int lastDigitExponent = 0;
    // max_digits10 digits are enough to identify any value of the type, so the loop finds a
    // mantissa by its last round.
    for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
        const auto p = static_cast<std::size_t>(precision);
        // Cuts the expansion after p digits. For 0.25, p = 1 gives 2 with the rest exactly half;
        // neither 2e-1 nor 3e-1 reads back, so p = 2 goes on to find 25e-2.
        const std::uint64_t below = std::stoull(all.substr(0, p));
        const std::string rest = all.substr(p);
        const std::string half = "5" + std::string(rest.size() - 1, '0');
        // Both strings have the same length, so comparing them as text orders them as numbers. An
        // exact tie goes to the even neighbour.
        const bool upIsNearer = rest > half || (rest == half && below % 2 == 1);
        lastDigitExponent = firstExponent - precision + 1;
        const std::uint64_t nearer = upIsNearer ? below + 1 : below, farther = upIsNearer ? below : below + 1;
        const bool exactlyBelow = rest.find_first_not_of('0') == std::string::npos;
        if (ReadsBackAs(nearer, lastDigitExponent, value) || exactlyBelow) {
            mantissa = exactlyBelow ? below : nearer;
            break;
        }
        if (ReadsBackAs(farther, lastDigitExponent, value)) {
            mantissa = farther;
            break;
        }
    }
    *digits = std::to_string(mantissa);
    *exponent = lastDigitExponent + static_cast<int>(digits->size()) - 1;
    while (digits->size() > 1 && digits->back() == '0') digits->pop_back();
}

std::string ScientificText(const std::string& digits, int exponent) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return out + tail;
}

// Whole numbers beyond the shortest digits are written out exactly, as printf's %.0f does.
template <typename T>
std::string FixedText(T value, const std::string& digits, int exponent) {
    // Digits before the decimal point: "125" gives 12.5 with exponent 1, and 0.00125 with exponent
    // -3, where two zeros are put in front.
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) return "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        // The largest double has 309 integer digits, so the buffer holds any finite value.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    const auto split = static_cast<std::size_t>(integerDigits);
    return digits.substr(0, split) + "." + digits.substr(split);
}

template <typename T>
WriteResult WriteFloat(char* first, char* last, T value, FloatForm form) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        // Zero is handled apart because ShortestDigits needs a positive value; the sign bit keeps
        // -0 distinct.
        text = std::signbit(value) ? "-0" : "0";
        if (form == FloatForm::Scientific) text += "e+00";
    } else {
        std::string digits;
        int exponent = 0;
        ShortestDigits(std::fabs(value), &digits, &exponent);
        const std::string scientific = ScientificText(digits, exponent);
        const std::string fixed =
            form == FloatForm::Scientific ? std::string() : FixedText(std::fabs(value), digits, exponent);
        // Plain takes the shorter text and prefers fixed on a tie: 10000 stays as it is beside
        // "1e+04", while 100000 becomes "1e+05".
        const bool useFixed =
            form == FloatForm::Fixed || (form == FloatForm::Plain && fixed.size() <= scientific.size());
        text = (value < 0 ? "-" : "") + (useFixed ? fixed : scientific);
    }
    // When the text does not fit, nothing is written. On success no terminating null is added, so
    // the caller must use the returned end.
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N'; }

template <typename T>
ReadResult ReadFloat(const char* first, const char* last, T& value) {
    // strtod needs a terminating null, which the caller's range may not have, so it parses a copy.
    const std::string text(first, last);
    std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    // No leading space, plus sign or hexadecimal form: strtod takes those, from_chars does not.
    if (at >= text.size() || !StartsNumber(text[at])) return {first, std::errc::invalid_argument};
    // strtod would read "0x10" as sixteen; here only the zero counts and the result points at the
    // 'x'.
    if (text[at] == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        value = at == 1 ? -T(0) : T(0);
        return {first + at + 1, std::errc()};
    }
    // The C functions set errno on a range error but do not clear it on success, so an old ERANGE
    // would be mistaken for a new one.
    errno = 0;
    char* end = nullptr;
    T read;
    if constexpr (sizeof(T) == sizeof(float))
        read = std::strtof(text.c_str(), &end);
    else
        read = std::strtod(text.c_str(), &end);
    // Text such as "." or "north" passes the first-character check yet holds no number.
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // A tiny value that is still above zero is kept, as from_chars keeps it.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {stop, std::errc::result_out_of_range};
    // Errors return before this assignment, so "1e999" reports out of range and leaves the
    // caller's value as it was.
    value = read;
    return {stop, std::errc()};
}

}  // namespace

WriteResult FloatToChars(char* first, char* last, float value, FloatForm form) {
    return WriteFloat(first, last, value, form);
}
WriteResult FloatToChars(char* first, char* last, double value, FloatForm form) {
    return WriteFloat(first, last, value, form);
}
ReadResult FloatFromChars(const char* first, const char* last, float& value) { return ReadFloat(first, last, value); }
ReadResult FloatFromChars(const char* first, const char* last, double& value) { return ReadFloat(first, last, value); }

}  // namespace bellybash_compat
