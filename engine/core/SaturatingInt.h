#pragma once
#include <climits>

namespace engine {

// Stored counters are trusted and may hold anything an old or edited store left. Sums and products
// of them stop at the ends of the int range instead of wrapping (undefined behaviour); every
// result that fits is exactly the plain one.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

inline int SaturatingSub(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT_MAX : INT_MIN;
    return difference;
}

inline int SaturatingMul(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
    return product;
}

}  // namespace engine
