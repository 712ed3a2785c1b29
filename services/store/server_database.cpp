/*
 * Opens the server's SQLite file, creates the tables it lacks and offers short calls for running
 * SQL with bound values. Query prepares and binds for the others: Execute runs the statement,
 * Scalar takes the first column of the first row, Text narrows that to a string and Ints collects
 * a whole column. IntOr turns a Scalar result into a number, and LikeContaining builds the pattern
 * for a substring search.
 */
#include "services/store/server_database.h"

#include <atomic>

namespace Zarn::Services {
namespace {

// Secrets (passwords, tokens, codes, device and external account ids) are kept only as hashes.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    account_id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL,
    name TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    verified INTEGER NOT NULL DEFAULT 0,
    user_id TEXT,
    delete_at INTEGER,
    created_at INTEGER NOT NULL,
    UNIQUE (kind, name)
);
CREATE TABLE IF NOT EXISTS external_logins (
    provider TEXT NOT NULL,
    account_hash TEXT NOT NULL,
    user_id TEXT NOT NULL,
    delete_at INTEGER,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (provider, account_hash)
);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS codes (
    purpose TEXT NOT NULL,
    target TEXT NOT NULL,
    code_hash TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (purpose, target)
);
CREATE TABLE IF NOT EXISTS players (
    player_id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL UNIQUE,
    profile TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS platform_bindings (
    platform TEXT NOT NULL,
    account_hash TEXT NOT NULL,
    user_id TEXT NOT NULL,
    PRIMARY KEY (platform, account_hash)
);
CREATE TABLE IF NOT EXISTS switch_grants (
    user_id TEXT NOT NULL,
    target_user_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, target_user_id)
);
CREATE TABLE IF NOT EXISTS device_link_grants (
    user_id TEXT NOT NULL,
    target_user_id TEXT NOT NULL,
    PRIMARY KEY (user_id, target_user_id)
);
CREATE TABLE IF NOT EXISTS real_names (
    user_id TEXT PRIMARY KEY,
    id_card_hash TEXT NOT NULL,
    registered_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS security_codes (
    code TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    platform TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);
)sql";

// Ids start at 1 and differ for each database opened in the process; the atomic counter keeps them
// distinct across threads too.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

ServerDatabase::ServerDatabase(const std::string& path) : _db(path), _id(NextId()) {
    _db.SetBusyTimeout(5000);
    // WAL mode stays with the database file, but foreign_keys belongs to the connection and has to
    // be set at every open.
    _db.ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
    // Runs at every open. IF NOT EXISTS leaves existing tables as they are, so a column added to
    // the schema does not reach an older file.
    _db.ExecuteScript(kSchema);
}

engine::Statement ServerDatabase::Query(std::string_view sql, std::initializer_list<engine::SqlValue> values) {
    engine::Statement statement = _db.Prepare(sql);
    // SQLite numbers parameters from 1, so the first value goes to the first placeholder; the
    // order of the values must match the SQL.
    int index = 1;
    for (const engine::SqlValue& value : values)
        statement.Bind(index++, value);
    return statement;
}

int ServerDatabase::Execute(std::string_view sql, std::initializer_list<engine::SqlValue> values) {
    return Query(sql, values).Execute();
}

// Reads one row at most and ignores further ones; nullopt means that the query gave no row.
std::optional<engine::SqlValue> ServerDatabase::Scalar(std::string_view sql,
                                                       std::initializer_list<engine::SqlValue> values) {
    engine::Statement statement = Query(sql, values);
    if (!statement.Step())
        return std::nullopt;
    return statement.ColumnValue(0);
}

std::optional<std::string> ServerDatabase::Text(std::string_view sql, std::initializer_list<engine::SqlValue> values) {
    auto value = Scalar(sql, values);
    // A missing row and a value that is not text both end as nullopt, so callers cannot tell them
    // apart.
    if (!value || !std::holds_alternative<std::string>(*value))
        return std::nullopt;
    return std::get<std::string>(*value);
}

std::vector<std::int64_t> ServerDatabase::Ints(std::string_view sql, std::initializer_list<engine::SqlValue> values) {
    engine::Statement statement = Query(sql, values);
    std::vector<std::int64_t> ints;
    while (statement.Step())
        ints.push_back(statement.ColumnInt64(0));
    return ints;
}

// The text "5%_a" becomes "%5\%\_a%", which matches those characters literally. SQLite's LIKE has
// no escape character by default, so the query must say ESCAPE '\'. Empty text gives "%%", which
// matches any text.
std::string ServerDatabase::LikeContaining(const std::string& text) {
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// The fallback stands in for a missing row and for a value of another type alike; the text "12" is
// not converted.
std::int64_t IntOr(const std::optional<engine::SqlValue>& value, std::int64_t fallback) {
    if (!value)
        return fallback;
    if (const auto* number = std::get_if<std::int64_t>(&*value))
        return *number;
    return fallback;
}

} // namespace Zarn::Services
