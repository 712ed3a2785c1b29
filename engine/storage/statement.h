#pragma once

#include "engine/storage/sql_value.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

/// One prepared statement with named parameters ("@name", ":name" or "$name") and a cursor over
/// its result rows. Binding a name the statement does not have is an error, so that a misspelt
/// parameter never silently stores NULL. Move-only; finalised when it goes.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsValid() const { return _stmt != nullptr; }

    /// Binds by parameter name, prefix included. Throws ArgumentError for an unknown name.
    void Bind(std::string_view name, const SqlValue& value);
    void Bind(int index, const SqlValue& value);
    /// Rewinds the cursor so that the statement can run again; bindings stay.
    void Reset();

    /// Advances to the next row: true when there is one, false when the statement is done.
    /// Throws DatabaseError on failure.
    bool Step();
    /// Runs the statement to its end and returns the rows it changed.
    int Execute();

    int ColumnCount() const;
    std::string ColumnName(int index) const;
    SqlValue ColumnValue(int index) const;
    bool ColumnIsNull(int index) const;
    std::int64_t ColumnInt64(int index) const;
    double ColumnDouble(int index) const;
    std::string ColumnText(int index) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* stmt) : _stmt(stmt) {}
    void CheckColumn(int index) const;

    sqlite3_stmt* _stmt = nullptr;
};

} // namespace engine
