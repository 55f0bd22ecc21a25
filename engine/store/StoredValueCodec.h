#pragma once
#include <string_view>

#include "engine/store/SqliteStatement.h"
#include "engine/store/StoredValue.h"

namespace engine {

// Reads column `column` of the current row as the given kind ("int", "float", "string"). Returns
// false when the stored value does not fit it: another type, or out of the kind's range.
bool DecodeStoredValue(const SqliteStatement& row, int column, std::string_view kind, StoredValue* out);

// Binds the value as its kind's SQLite type: INTEGER, REAL (the float's short decimal) or TEXT.
void BindStoredValue(SqliteStatement& statement, int index, const StoredValue& value);

}  // namespace engine
