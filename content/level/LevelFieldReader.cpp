/*
 * Turns the fields of one JSON object into typed values and stops at the first fault by throwing.
 * The typed readers go through Find, which notes the key as known and returns a pointer into the
 * borrowed JSON, or null. An absent key yields the caller's fallback or an empty list, except in
 * RequiredNumber, which throws; a present value of the wrong type or range throws through Fail.
 * RejectUnknown compares the object's keys with the noted ones, so it has to run after all the
 * reads.
 */
#include "content/level/LevelFieldReader.h"

#include <algorithm>
#include <cmath>

#include "content/level/LevelFileError.h"

namespace {
// Edit distance, to suggest the intended key for a typo.
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough: after pass i, row[j] is the distance from the first i
    // characters of a to the first j of b. Swapped letters cost two, so "widht" is 2 away from
    // "width".
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] is overwritten, because the next column needs it as its
            // diagonal.
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string NumberRange::Describe() const {
    return std::string("a number ") + (aboveMin ? "above " : "from ") + NumberText(min) +
           (aboveMin ? " and at most " : " to ") + NumberText(max);
}

bool NumberRange::Contains(double value) const { return (aboveMin ? value > min : value >= min) && value <= max; }

std::string_view JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        // Signed, unsigned and floating-point numbers are separate kinds in the library and all
        // end up here.
        default:
            return "a number";
    }
}

// Only a reference to the object is kept, so the JSON must outlive the reader.
LevelFieldReader::LevelFieldReader(const nlohmann::json& object, std::string place)
    : object_(object), place_(std::move(place)) {}

const nlohmann::json* LevelFieldReader::Find(std::string_view key) {
    // Noted even when the key is absent, so that an optional field left out can still be suggested
    // for a misspelt one.
    known_.emplace(key);
    const auto found = object_.find(std::string(key));
    return found == object_.end() ? nullptr : &*found;
}

bool LevelFieldReader::Has(std::string_view key) { return Find(key) != nullptr; }

void LevelFieldReader::Fail(std::string_view key, std::string_view problem) const { FailField(place_, key, problem); }

double LevelFieldReader::ReadNumber(std::string_view key, const nlohmann::json& value, const NumberRange& range) const {
    if (!value.is_number()) Fail(key, "must be " + range.Describe() + ", not " + std::string(JsonKindName(value)));
    const double number = value.get<double>();
    // Checked as a double, before the callers narrow the result to float.
    if (!std::isfinite(number) || !range.Contains(number))
        Fail(key, "must be " + range.Describe() + ", not " + NumberText(number));
    return number;
}

float LevelFieldReader::Number(std::string_view key, float fallback, NumberRange range) {
    const auto* value = Find(key);
    return value ? static_cast<float>(ReadNumber(key, *value, range)) : fallback;
}

float LevelFieldReader::RequiredNumber(std::string_view key, NumberRange range) {
    const auto* value = Find(key);
    if (!value) Fail(key, "is missing (" + range.Describe() + ")");
    return static_cast<float>(ReadNumber(key, *value, range));
}

int LevelFieldReader::Integer(std::string_view key, int fallback, int min, int max) {
    const auto* value = Find(key);
    if (!value) return fallback;
    const std::string wanted =
        min == max ? std::to_string(min) : "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // A number written with a fraction part is refused even when it is whole: 3.0 is stored as
    // floating point.
    if (!value->is_number_integer())
        Fail(key, "must be " + wanted + ", not " +
                      (value->is_number() ? NumberText(value->get<double>()) : std::string(JsonKindName(*value))));
    // Read wide and compared before the cast, so 4294967297 is reported as out of range instead of
    // wrapping to a small int.
    const auto number = value->get<long long>();
    if (number < min || number > max) Fail(key, "must be " + wanted + ", not " + std::to_string(number));
    return static_cast<int>(number);
}

bool LevelFieldReader::Bool(std::string_view key, bool fallback) {
    const auto* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, "must be true or false, not " + std::string(JsonKindName(*value)));
    return value->get<bool>();
}

std::string LevelFieldReader::Text(std::string_view key, std::string fallback) {
    const auto* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(key, "must be a string, not " + std::string(JsonKindName(*value)));
    return value->get<std::string>();
}

std::vector<std::string> LevelFieldReader::TextList(std::string_view key) {
    const auto* value = Find(key);
    std::vector<std::string> texts;
    if (!value) return texts;
    if (!value->is_array()) Fail(key, "must be a list of strings, not " + std::string(JsonKindName(*value)));
    for (std::size_t i = 0; i < value->size(); ++i) {
        const auto& entry = (*value)[i];
        // The entry index in the message counts from 0.
        if (!entry.is_string())
            Fail(key,
                 "must be a list of strings; entry " + std::to_string(i) + " is " + std::string(JsonKindName(entry)));
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

int LevelFieldReader::Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) {
    const auto* value = Find(key);
    if (!value) return fallback;
    std::string wanted = "must be one of";
    for (const auto name : names)
        wanted += std::string(name == *names.begin() ? " \"" : ", \"") + std::string(name) + "\"";
    if (!value->is_string()) Fail(key, wanted + ", not " + std::string(JsonKindName(*value)));
    const auto text = value->get<std::string>();
    // The position in `names` is the result, so reordering the caller's list changes what each
    // text means.
    int index = 0;
    for (const auto name : names) {
        if (name == text) return index;
        ++index;
    }
    Fail(key, wanted + ", not " + QuotedText(text));
}

void LevelFieldReader::RejectUnknown() const {
    for (const auto& [key, value] : object_.items()) {
        if (known_.count(key)) continue;
        std::string problem = "is unknown";
        std::string_view closest;
        // Starting at 3 with a strict comparison admits distances 1 and 2 only; on a tie the
        // alphabetically first known key stays.
        std::size_t best = 3;  // suggest only near misses
        for (const auto& candidate : known_) {
            const auto distance = Distance(key, candidate);
            if (distance < best) best = distance, closest = candidate;
        }
        if (!closest.empty()) problem += " (did you mean \"" + std::string(closest) + "\"?)";
        Fail(key, problem);
    }
}
