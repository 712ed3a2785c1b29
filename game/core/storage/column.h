#pragma once

#include "engine/storage/sql_value.h"
#include "game/core/storage/field_info.h"

#include <string>

namespace Zarn {

/// One column of one record, built for a single insert or delete: the field's name and kind and
/// the value to bind. Only texts, integers and reals are stored; every other kind binds NULL.
class Column {
public:
    Column(FieldType type, std::string name, const engine::SqlValue& value);

    const std::string& ColumnName() const { return _columnName; }
    FieldType ColumnType() const { return _columnType; }
    /// A 32- or 64-bit integer column whose name begins "id" or "_id", in any letter case.
    bool IsPrimaryKey() const;
    const engine::SqlValue& ColumnValue() const { return _value; }

private:
    std::string _columnName;
    FieldType _columnType;
    engine::SqlValue _value;
};

} // namespace Zarn
