#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/storage/sql_value.h"
#include "game/core/storage/field_info.h"

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace Zarn {

class SqliteDataReader;

/// The public instance fields a record type declares itself, in declaration order, read from the
/// generated reflection tables. Throws `ArgumentError` for a type that is not reflected.
std::vector<FieldInfo> ReflectedModelFields(std::type_index type);

/// Where a record type's field list comes from: its own public fields as the generated
/// reflection tables list them, so that a record declares nothing but its fields.
template <typename T>
struct ModelFields {
    static std::vector<FieldInfo> List() { return ReflectedModelFields(typeid(T)); }
};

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
    /// Sets every field whose name is a key of the dictionary, in field order.
    static void ImportDict(void* record, const std::vector<FieldInfo>& fields, const engine::ValueDict& dictionary);

private:
    /// Converts one value to the field's kind and assigns it (see Import).
    static void Assign(void* record, const FieldInfo& field, engine::SqlValue value);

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
    /// The same from a dictionary received from the server: for each field, in order, the entry
    /// of its name when there is one. A null entry sets a number to 0 and a text to empty; a list,
    /// dictionary or object stops the import with `InvalidCastError`.
    void Import(const engine::ValueDict& dictionary) { ImportDict(static_cast<T*>(this), FieldInfos(), dictionary); }
};

} // namespace Zarn
