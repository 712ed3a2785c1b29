#pragma once

#include "engine/storage/sql_value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

/// One prepared statement with named parameters ("@name", ":name" or "$name") and a cursor over
/// its result rows. Binding a name the statement does not have is an error, so that a misspelt
/// parameter never silently stores NULL. Move-only; finalised when it goes.
class StatementShelf;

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
    Statement(sqlite3_stmt* stmt, std::shared_ptr<StatementShelf> shelf) : _stmt(stmt), _shelf(std::move(shelf)) {}
    void CheckColumn(int index) const;
    /// Puts the statement back on its shelf, rewound and unbound, or finalises it.
    void Release();

    // A connection keeps the statements it prepared once they are done, and hands one out again
    // for the same text: preparing is most of the cost of a small query.
    static std::shared_ptr<StatementShelf> NewShelf();
    /// A kept statement of that text, or an invalid one.
    static Statement Take(const std::shared_ptr<StatementShelf>& shelf, std::string_view sql);
    /// Whether a statement prepared from `sql`, with `tail` left over, may go back on the shelf.
    static bool Keepable(std::string_view sql, const char* tail);
    /// Finalises every kept statement; statements out then finalise when they go.
    static void CloseShelf(StatementShelf& shelf);

    sqlite3_stmt* _stmt = nullptr;
    std::shared_ptr<StatementShelf> _shelf;
};

} // namespace engine
