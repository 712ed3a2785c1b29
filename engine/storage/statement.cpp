/*
 * Binds values to prepared SQLite statements, steps through their rows and reads the columns. A
 * Statement owns its sqlite3_stmt until Release passes it to the shelf or finalises it, and Take
 * moves a shelved one into a new Statement. Statements share ownership of the shelf, so it can
 * outlive the Database, and its mutex guards the map and the closed flag.
 */
#include "engine/storage/statement.h"

#include "engine/base/errors.h"
#include "engine/storage/database_error.h"

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

[[noreturn]] void Fail(sqlite3_stmt* stmt, int code) {
    const char* message = stmt != nullptr ? sqlite3_errmsg(sqlite3_db_handle(stmt)) : sqlite3_errstr(code);
    throw DatabaseError(code, message);
}

void Check(sqlite3_stmt* stmt, int code) {
    if (code != SQLITE_OK)
        Fail(stmt, code);
}

sqlite3_stmt* Require(sqlite3_stmt* stmt) {
    if (stmt == nullptr)
        throw InvalidOperationError("The statement is empty.");
    return stmt;
}

} // namespace

/// The statements a connection has done with, by their text.
class StatementShelf {
public:
    /// Texts kept at most, and statements kept of one text: a text built with values in it
    /// would otherwise fill the shelf.
    static constexpr std::size_t kTexts = 512;
    // Several statements of one text can be out at once, and up to eight may wait here afterwards,
    // so at most 512 * 8 = 4096 lie idle.
    static constexpr std::size_t kPerText = 8;

    std::mutex lock;
    // Owns the statements in it. A text keeps its entry when its vector runs empty, so it still
    // counts towards kTexts.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> kept;
    bool closed = false;
};

Statement::~Statement() {
    Release();
}

Statement::Statement(Statement&& other) noexcept : _stmt(other._stmt), _shelf(std::move(other._shelf)) {
    other._stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        Release();
        _stmt = other._stmt;
        _shelf = std::move(other._shelf);
        other._stmt = nullptr;
    }
    return *this;
}

void Statement::Release() {
    if (_stmt == nullptr)
        return;
    sqlite3_stmt* stmt = std::exchange(_stmt, nullptr);
    // Declared before the guard below, so the shelf and its mutex outlive the lock even if this
    // was the last reference.
    const std::shared_ptr<StatementShelf> shelf = std::move(_shelf);
    if (shelf) {
        sqlite3_reset(stmt);
        // A reset leaves bindings in place; without this call the next user would inherit old
        // values.
        sqlite3_clear_bindings(stmt);
        std::lock_guard guard(shelf->lock);
        if (!shelf->closed) {
            const char* text = sqlite3_sql(stmt);
            auto found = shelf->kept.find(text);
            if (found == shelf->kept.end() && shelf->kept.size() < StatementShelf::kTexts)
                found = shelf->kept.emplace(text, std::vector<sqlite3_stmt*>()).first;
            // With 512 texts on the shelf a new text has no entry and its statement is finalised,
            // while known texts are still taken back.
            if (found != shelf->kept.end() && found->second.size() < StatementShelf::kPerText) {
                found->second.push_back(stmt);
                return;
            }
        }
    }
    sqlite3_finalize(stmt);
}

std::shared_ptr<StatementShelf> Statement::NewShelf() {
    return std::make_shared<StatementShelf>();
}

Statement Statement::Take(const std::shared_ptr<StatementShelf>& shelf, std::string_view sql) {
    std::lock_guard guard(shelf->lock);
    const auto found = shelf->kept.find(std::string(sql));
    if (shelf->closed || found == shelf->kept.end() || found->second.empty())
        return Statement();
    sqlite3_stmt* stmt = found->second.back();
    found->second.pop_back();
    return Statement(stmt, shelf);
}

// From "SELECT 1; SELECT 2" only the first statement is compiled, and tail points just behind its
// semicolon. Release would shelve it under "SELECT 1;", where a lookup of the full text never
// finds it.
bool Statement::Keepable(std::string_view sql, const char* tail) {
    // Only a text that is one whole statement comes back under the same text.
    return tail == sql.data() + sql.size();
}

void Statement::CloseShelf(StatementShelf& shelf) {
    std::lock_guard guard(shelf.lock);
    for (auto& [text, statements] : shelf.kept)
        for (sqlite3_stmt* stmt : statements)
            sqlite3_finalize(stmt);
    shelf.kept.clear();
    // Set under the same lock as the clearing, so a statement released later sees it and is
    // finalised instead of shelved.
    shelf.closed = true;
}

void Statement::Bind(std::string_view name, const SqlValue& value) {
    const std::string key(name);
    const int index = sqlite3_bind_parameter_index(Require(_stmt), key.c_str());
    if (index == 0)
        throw ArgumentError("The statement has no parameter " + key + ".");
    Bind(index, value);
}

// SQLITE_TRANSIENT makes SQLite copy a text, so the value may go away after the call. An index out
// of range makes the bind fail, and Check throws.
void Statement::Bind(int index, const SqlValue& value) {
    sqlite3_stmt* stmt = Require(_stmt);
    int code = SQLITE_OK;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        code = sqlite3_bind_int64(stmt, index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        code = sqlite3_bind_double(stmt, index, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        code = sqlite3_bind_text64(stmt, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else
        code = sqlite3_bind_null(stmt, index);
    Check(stmt, code);
}

void Statement::Reset() {
    sqlite3_reset(Require(_stmt));
}

bool Statement::Step() {
    sqlite3_stmt* stmt = Require(_stmt);
    const int code = sqlite3_step(stmt);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Reset makes the statement usable again; the error stays with the connection until then.
    const DatabaseError error(sqlite3_extended_errcode(sqlite3_db_handle(stmt)),
                              sqlite3_errmsg(sqlite3_db_handle(stmt)));
    sqlite3_reset(stmt);
    throw error;
}

int Statement::Execute() {
    while (Step()) {
    }
    // The count belongs to the connection, so it is read before another statement can change it.
    return sqlite3_changes(sqlite3_db_handle(_stmt));
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(Require(_stmt));
}

// ColumnCount also rejects an empty statement, so the column readers can use _stmt directly after
// this check.
void Statement::CheckColumn(int index) const {
    if (index < 0 || index >= ColumnCount())
        throw IndexError("Column " + std::to_string(index) + " is outside the row.");
}

std::string Statement::ColumnName(int index) const {
    CheckColumn(index);
    const char* name = sqlite3_column_name(_stmt, index);
    return name != nullptr ? name : "";
}

SqlValue Statement::ColumnValue(int index) const {
    CheckColumn(index);
    switch (sqlite3_column_type(_stmt, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(_stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(_stmt, index);
    case SQLITE_NULL:
        return {};
    // Text and blobs both end up here, a blob as its raw bytes.
    default:
        return ColumnText(index);
    }
}

bool Statement::ColumnIsNull(int index) const {
    CheckColumn(index);
    return sqlite3_column_type(_stmt, index) == SQLITE_NULL;
}

std::int64_t Statement::ColumnInt64(int index) const {
    CheckColumn(index);
    return sqlite3_column_int64(_stmt, index);
}

double Statement::ColumnDouble(int index) const {
    CheckColumn(index);
    return sqlite3_column_double(_stmt, index);
}

std::string Statement::ColumnText(int index) const {
    CheckColumn(index);
    // The text is fetched before its byte count, because the fetch may convert the value and
    // change its length. Using the count keeps embedded zero bytes; NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, index))) : "";
}

} // namespace engine
