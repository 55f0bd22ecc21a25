#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// An allowed interval for a number field; `aboveMin` makes the lower end exclusive.
struct NumberRange {
    double min;
    double max;
    bool aboveMin = false;

    std::string Describe() const;  // "a number above 0 and at most 20"
    bool Contains(double value) const;
};

// Reads the fields of one JSON object (the file's top level or one item), checking type and
// range, and remembers which keys it was asked for so that a mistyped key is caught by
// RejectUnknown. Every fault throws a LevelFileError naming `place` and the field.
class LevelFieldReader {
public:
    LevelFieldReader(const nlohmann::json& object, std::string place);

    bool Has(std::string_view key);  // also marks the key as known
    float Number(std::string_view key, float fallback, NumberRange range);
    float RequiredNumber(std::string_view key, NumberRange range);
    int Integer(std::string_view key, int fallback, int min, int max);
    bool Bool(std::string_view key, bool fallback);
    std::string Text(std::string_view key, std::string fallback);
    std::vector<std::string> TextList(std::string_view key);
    // Index of the value among `names`; `fallback` when the key is absent.
    int Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback);
    // Throws for a key the reader was never asked about: unknown fields must not pass silently.
    void RejectUnknown() const;

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    const std::string& place() const { return place_; }

private:
    const nlohmann::json* Find(std::string_view key);
    double ReadNumber(std::string_view key, const nlohmann::json& value, const NumberRange& range) const;

    const nlohmann::json& object_;
    std::string place_;
    std::set<std::string, std::less<>> known_;
};

// "a string", "a number", ... for the wrong-type messages.
std::string_view JsonKindName(const nlohmann::json& value);
