#pragma once

#include "engine/storage/sql_value.h"
#include "game/core/storage/field_info.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

class SqliteDataReader;

/// Where a record type's field list comes from. The generated reflection tables will give every
/// record type's public fields in declaration order, so that a record declares nothing but its
/// fields; until then a record type's list is given by a specialisation with a static `List()`.
/// PENDING(reflect): define the primary template over engine/reflect's field tables.
template <typename T>
struct ModelFields;

/// What every stored record shares: its table and its row id. The typed work is in DBModel<T>.
class DBModelBase {
public:
    explicit DBModelBase(std::string tableName = {}) : _tableName(std::move(tableName)) {}
    virtual ~DBModelBase() = default;

    /// The row id; the primary key of every stored record.
    std::int64_t id = 0;

    const std::string& TableName() const { return _tableName; }
    void SetTableName(std::string tableName) { _tableName = std::move(tableName); }

    /// Converts a stored value to a field's kind: numbers with range checks (fractions to the
    /// nearest integer, halves to even), texts parsed locale-free, NULL only into a text (as the
    /// empty text). Throws InvalidCastError when it cannot; an unsupported kind is warned about
    /// and passed on unchanged.
    static engine::SqlValue ConvertToBaseType(const engine::SqlValue& value, FieldType type,
                                              const std::string& typeName = {});

protected:
    /// Sets every field named like a column of the reader's current row.
    static void ImportRow(void* record, const std::vector<FieldInfo>& fields, const SqliteDataReader& reader);

private:
    std::string _tableName;
};

/// The base of a stored record type T. T's public fields, then `id`, are the columns of its
/// table; a record fills itself from a result row by column name.
template <typename T>
class DBModel : public DBModelBase {
public:
    using DBModelBase::DBModelBase;

    /// Worked out once per record type and shared by all its records.
    static const std::vector<FieldInfo>& FieldInfos() {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> list = ModelFields<T>::List();
            list.push_back(MakeField<T>("id", &DBModelBase::id));
            return list;
        }();
        return fields;
    }

    /// Columns without a field are ignored; fields without a column, and non-text fields whose
    /// column is NULL, keep their values. A value that does not fit its field stops the import
    /// with an error, after the fields before it.
    void Import(const SqliteDataReader& reader) { ImportRow(static_cast<T*>(this), FieldInfos(), reader); }
    // PENDING(base): Import from a dictionary of dynamic values, by field name, once engine::Value lands.
};

} // namespace Zarn
