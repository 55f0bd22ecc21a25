#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

enum class ValueKind { Int, Float, String };

// One value of the settings store; the variant index follows ValueKind.
using StoredValue = std::variant<int, float, std::string>;

// Key to value, sorted by key bytes; lookups by string_view need no allocation.
using PrefsMap = std::map<std::string, StoredValue, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

inline ValueKind KindOf(const StoredValue& value) { return static_cast<ValueKind>(value.index()); }

// The kind's name as the database's kind column spells it.
const char* KindName(ValueKind kind);

// Same kind and same bits (so 0.0f and -0.0f differ): a write that changes nothing is skipped.
bool SameStoredValue(const StoredValue& a, const StoredValue& b);

// The double nearest the float's shortest decimal text, so 0.35f is written and printed as 0.35,
// not 0.3499999940395355; it converts back to exactly the same float.
double ShortestDouble(float value);

}  // namespace engine
