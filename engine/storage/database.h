#pragma once

#include "engine/storage/statement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// A connection to one database file. It is the only door to SQLite that game code has: the
/// library's own header stays behind it. Errors throw DatabaseError with the result code.
class Database {
public:
    enum class OpenMode : std::uint8_t { ReadWriteCreate, ReadWrite, ReadOnly };

    /// Opens the file, creating it when missing unless the mode says otherwise.
    explicit Database(const std::string& path, OpenMode mode = OpenMode::ReadWriteCreate);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::string& Path() const { return _path; }
    /// Closes the connection; statements still alive finish harmlessly and are released last.
    void Close();

    Statement Prepare(std::string_view sql);
    /// Runs one or more statements without parameters or result rows.
    void ExecuteScript(std::string_view sql);
    /// Rows changed by the last finished INSERT, UPDATE or DELETE.
    int Changes() const;
    /// Whether the open transaction has written anything that is not yet committed.
    bool WritePending() const;
    std::int64_t LastInsertRowId() const;
    /// How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(int milliseconds);

private:
    sqlite3* Handle() const;

    sqlite3* _db = nullptr;
    std::string _path;
    std::shared_ptr<StatementShelf> _shelf = Statement::NewShelf();
};

} // namespace engine
