#pragma once

#include "engine/storage/sql_value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Statement;
}

namespace Zarn {

/// A cursor over the rows of one query: column names, values by index and typed reads. Its
/// receiver closes it before the helper runs the next statement; one left open past that keeps
/// working on its own rows rather than reading someone else's.
class SqliteDataReader {
public:
    explicit SqliteDataReader(std::shared_ptr<engine::Statement> statement);

    /// Moves to the next row; false once there are no more.
    bool Read();
    bool IsClosed() const { return _statement == nullptr; }
    void Close();

    int FieldCount() const;
    std::string GetName(int index) const;
    engine::SqlValue GetValue(int index) const;
    bool IsDBNull(int index) const;
    /// Throws InvalidCastError for a value outside the 32-bit range.
    std::int32_t GetInt32(int index) const;
    std::int64_t GetInt64(int index) const;
    double GetDouble(int index) const;
    std::string GetString(int index) const;

private:
    const engine::Statement& Current() const;

    std::shared_ptr<engine::Statement> _statement;
};

} // namespace Zarn
