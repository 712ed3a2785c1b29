/*
 * Opens and closes a SQLite connection and turns SQL text into Statement objects, reusing finished
 * ones through a shelf it shares with them. Calls that need the connection go through Handle,
 * which throws once it is closed. Failures to open, prepare or run a script become DatabaseError.
 * Close empties the shelf before it lets go of the connection.
 */
#include "engine/storage/database.h"

#include "engine/base/errors.h"
#include "engine/storage/database_error.h"

#include <sqlite3.h>

namespace engine {

namespace {

int OpenFlags(Database::OpenMode mode) {
    switch (mode) {
    case Database::OpenMode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case Database::OpenMode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case Database::OpenMode::ReadWriteCreate:
        break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

} // namespace

Database::Database(const std::string& path, OpenMode mode) : _path(path) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, OpenFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // SQLite can hand back a handle even when opening fails, and the destructor does not run
        // after this throw, so the handle is closed here, once its message has been copied.
        sqlite3_close_v2(db);
        throw DatabaseError(code, message + ": " + path);
    }
    // DatabaseError::Code masks extended codes back to primary ones: 2067, a broken UNIQUE rule,
    // gives 2067 & 0xff = 19, which is kConstraint.
    sqlite3_extended_result_codes(db, 1);
    _db = db;
}

Database::~Database() {
    Close();
}

void Database::Close() {
    Statement::CloseShelf(*_shelf);
    // The v2 close keeps the connection until its last statement is finalised.
    sqlite3_close_v2(_db);
    _db = nullptr;
}

sqlite3* Database::Handle() const {
    if (_db == nullptr)
        throw InvalidOperationError("The database is closed.");
    return _db;
}

bool Database::WritePending() const {
    return sqlite3_txn_state(Handle(), nullptr) == SQLITE_TXN_WRITE;
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3* db = Handle();
    // Shelved statements match on the exact text and come back rewound and unbound.
    if (Statement kept = Statement::Take(_shelf, sql); kept.IsValid())
        return kept;
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int code =
        sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (code != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw DatabaseError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    }
    // Blank text or a lone comment compiles without error to a null statement.
    if (stmt == nullptr)
        throw ArgumentError("The text holds no statement.");
    if (!Statement::Keepable(sql, tail))
        return Statement(stmt);
    return Statement(stmt, _shelf);
}

void Database::ExecuteScript(std::string_view sql) {
    sqlite3* db = Handle();
    const std::string text(sql);
    char* message = nullptr;
    const int code = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed.
        const std::string reason = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw DatabaseError(sqlite3_extended_errcode(db), reason);
    }
}

int Database::Changes() const {
    return sqlite3_changes(Handle());
}

std::int64_t Database::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(Handle());
}

void Database::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(Handle(), milliseconds);
}

} // namespace engine
