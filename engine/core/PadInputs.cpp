// SPDX-License-Identifier: MIT
#include "engine/core/PadInputs.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Indexed by the enumerator's value, so the order must follow PadInput: entry 4 is "back" for
// PadInput::Back. A missing entry would still compile and leave a null pointer at the end.
constexpr std::array<const char*, kPadInputCount> kNames{
    "a",    "b",      "x",      "y",       "back",  "start", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "leftx", "lefty", "lefttrigger",  "righttrigger",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Relies on the enum listing its axes last, from LeftX up to Count.
bool IsPadAxis(PadInput input) { return input >= PadInput::LeftX && input < PadInput::Count; }

const char* PadInputName(PadInput input) {
    const auto i = static_cast<std::size_t>(input);
    return i < kNames.size() ? kNames[i] : "?";
}

std::optional<PadInput> PadInputFromName(std::string_view name) {
    // The position found is the enumerator: "LeftX" matches entry 12.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<PadInput>(i);
    return std::nullopt;
}

std::string PadInputNames() {
    std::string list;
    for (const char* name : kNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace engine
