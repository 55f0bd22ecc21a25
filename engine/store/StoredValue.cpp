#include "engine/store/StoredValue.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {

const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::String:
            return "string";
    }
    return "?";
}

bool SameStoredValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

double ShortestDouble(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return static_cast<double>(value);
    double shortest = 0.0;
    // from_chars, unlike strtod, ignores the locale's decimal separator.
    if (std::from_chars(text, end, shortest).ec != std::errc()) return static_cast<double>(value);
    // Double rounding could in theory land on the neighbouring float; keep the exact widening then.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace engine
