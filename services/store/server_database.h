#pragma once

#include "engine/storage/database.h"
#include "engine/storage/sql_value.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

/// The server's one SQLite file: accounts, logins, sessions, codes and players. The schema is
/// made on first open. Every service runs one transaction per request around its work, and every
/// value reaches SQL as a bound parameter.
class ServerDatabase {
public:
    explicit ServerDatabase(const std::string& path);

    engine::Database& Db() { return _db; }
    /// This connection's number, unique in the process: what is kept per database goes by it.
    std::uint64_t Id() const { return _id; }

    /// Prepares `sql` and binds `values` to its parameters 1, 2, ... in order.
    engine::Statement Query(std::string_view sql, std::initializer_list<engine::SqlValue> values = {});
    /// Runs a statement to its end; returns the rows it changed.
    int Execute(std::string_view sql, std::initializer_list<engine::SqlValue> values = {});
    /// The first column of the first row, or nothing.
    std::optional<engine::SqlValue> Scalar(std::string_view sql, std::initializer_list<engine::SqlValue> values = {});
    std::optional<std::string> Text(std::string_view sql, std::initializer_list<engine::SqlValue> values = {});
    /// The first column of every row, read as integers: ids, mostly.
    std::vector<std::int64_t> Ints(std::string_view sql, std::initializer_list<engine::SqlValue> values = {});
    /// A LIKE pattern (with ESCAPE '\\') that finds `text` anywhere, its wildcards matched literally.
    static std::string LikeContaining(const std::string& text);

private:
    engine::Database _db;
    std::uint64_t _id;
};

/// An integer read back from `Scalar`: `fallback` when there was no row, the value was NULL or it
/// was not an integer.
std::int64_t IntOr(const std::optional<engine::SqlValue>& value, std::int64_t fallback = 0);

} // namespace Zarn::Services
