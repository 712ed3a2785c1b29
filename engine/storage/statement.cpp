#include "engine/storage/statement.h"

#include "engine/base/errors.h"
#include "engine/storage/database_error.h"

#include <sqlite3.h>

#include <string>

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

Statement::~Statement() {
    sqlite3_finalize(_stmt);
}

Statement::Statement(Statement&& other) noexcept : _stmt(other._stmt) {
    other._stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(_stmt);
        _stmt = other._stmt;
        other._stmt = nullptr;
    }
    return *this;
}

void Statement::Bind(std::string_view name, const SqlValue& value) {
    const std::string key(name);
    const int index = sqlite3_bind_parameter_index(Require(_stmt), key.c_str());
    if (index == 0)
        throw ArgumentError("The statement has no parameter " + key + ".");
    Bind(index, value);
}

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
    return sqlite3_changes(sqlite3_db_handle(_stmt));
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(Require(_stmt));
}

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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, index))) : "";
}

} // namespace engine
