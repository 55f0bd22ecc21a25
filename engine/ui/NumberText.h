#pragma once
#include <string>

namespace engine {

// Number texts as the platform shows them.

// The shortest text that reads back as the same float: 35 -> "35", 66.666672 -> "66.66667",
// 0.5 -> "0.5". Exponent form ("1E+07", "1E-05") from 10 million up and below 0.0001;
// "NaN", "Infinity", "-Infinity"; negative zero shows as "0".
std::string FloatText(float value);

// Nearest whole number, a value exactly halfway going to the even neighbour (12.5 -> 12,
// 37.5 -> 38, -0.5 -> 0). NaN gives 0; values beyond int's range give its nearest end.
int RoundToInt(float value);

// The whole number toward zero (12.9 -> 12, -12.9 -> -12), with the same edge cases as RoundToInt.
int TruncateToInt(float value);

// Decimal text of a whole number: 42 -> "42", -7 -> "-7".
std::string IntText(int value);

}  // namespace engine
