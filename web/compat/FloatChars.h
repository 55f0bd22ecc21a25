#pragma once
#include <system_error>

// Shortest round-trip float and double texts and their reading, made from snprintf and strtod
// for a standard library that lacks floating-point to_chars and from_chars. The results follow
// what std::to_chars and std::from_chars give (tests/web compares them on the desktop's library).
namespace bellybash_compat {

enum class FloatForm { Plain, Fixed, Scientific };

// As std::to_chars_result and std::from_chars_result (this header must not need <charconv>,
// which the web build's stand-in for it includes).
struct WriteResult {
    char* ptr;
    std::errc ec;
};
struct ReadResult {
    const char* ptr;
    std::errc ec;
};

WriteResult FloatToChars(char* first, char* last, float value, FloatForm form);
WriteResult FloatToChars(char* first, char* last, double value, FloatForm form);
ReadResult FloatFromChars(const char* first, const char* last, float& value);
ReadResult FloatFromChars(const char* first, const char* last, double& value);

}  // namespace bellybash_compat
