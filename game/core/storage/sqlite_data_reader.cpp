#include "game/core/storage/sqlite_data_reader.h"

#include "engine/base/errors.h"
#include "engine/storage/statement.h"

#include <limits>

namespace Zarn {

SqliteDataReader::SqliteDataReader(std::shared_ptr<engine::Statement> statement) : _statement(std::move(statement)) {}

const engine::Statement& SqliteDataReader::Current() const {
    if (_statement == nullptr)
        throw engine::InvalidOperationError("The reader is closed.");
    return *_statement;
}

bool SqliteDataReader::Read() {
    Current();
    return _statement->Step();
}

void SqliteDataReader::Close() {
    if (_statement != nullptr)
        _statement->Reset();
    _statement.reset();
}

int SqliteDataReader::FieldCount() const {
    return Current().ColumnCount();
}

std::string SqliteDataReader::GetName(int index) const {
    return Current().ColumnName(index);
}

engine::SqlValue SqliteDataReader::GetValue(int index) const {
    return Current().ColumnValue(index);
}

bool SqliteDataReader::IsDBNull(int index) const {
    return Current().ColumnIsNull(index);
}

std::int32_t SqliteDataReader::GetInt32(int index) const {
    const std::int64_t value = Current().ColumnInt64(index);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw engine::InvalidCastError("The value is outside the 32-bit range.");
    return static_cast<std::int32_t>(value);
}

std::int64_t SqliteDataReader::GetInt64(int index) const {
    return Current().ColumnInt64(index);
}

double SqliteDataReader::GetDouble(int index) const {
    return Current().ColumnDouble(index);
}

std::string SqliteDataReader::GetString(int index) const {
    return Current().ColumnText(index);
}

} // namespace Zarn
