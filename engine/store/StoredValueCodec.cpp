#include "engine/store/StoredValueCodec.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {

bool DecodeStoredValue(const SqliteStatement& row, int column, std::string_view kind, StoredValue* out) {
    int type = row.ColumnType(column);
    if (kind == "int") {
        if (type != SQLITE_INTEGER) return false;
        std::int64_t value = row.ColumnInt(column);
        if (value < INT_MIN || value > INT_MAX) return false;
        *out = static_cast<int>(value);
        return true;
    }
    if (kind == "float") {
        // An integer is a float written by hand without a decimal point.
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
        double value = row.ColumnDouble(column);
        // Converting an out-of-range double to float is undefined: refuse what would round to infinity
        // and pin the sliver just above FLT_MAX (FLT_MAX's own shortest text lies there).
        constexpr double kRoundsToInfinity = 0x1.ffffffp127;
        double magnitude = std::fabs(value);
        if (!std::isfinite(value) || magnitude >= kRoundsToInfinity) return false;
        float pinned = value > 0 ? FLT_MAX : -FLT_MAX;
        *out = magnitude > static_cast<double>(FLT_MAX) ? pinned : static_cast<float>(value);
        return true;
    }
    if (kind == "string") {
        if (type != SQLITE_TEXT) return false;
        *out = row.ColumnText(column);
        return true;
    }
    return false;
}

void BindStoredValue(SqliteStatement& statement, int index, const StoredValue& value) {
    switch (KindOf(value)) {
        case ValueKind::Int:
            statement.BindInt(index, std::get<int>(value));
            break;
        case ValueKind::Float:
            statement.BindDouble(index, ShortestDouble(std::get<float>(value)));
            break;
        case ValueKind::String:
            statement.BindText(index, std::get<std::string>(value));
            break;
    }
}

}  // namespace engine
