#pragma once

#include "game/core/storage/column.h"
#include "game/core/storage/db_model.h"
#include "game/core/storage/sqlite_data_reader.h"
#include "game/core/storage/sqlite_parameter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Database;
class Statement;
class Transaction;
} // namespace engine

namespace Zarn {

/// A statement text with the parameters it is run with.
struct SqliteCommand {
    std::string sql;
    std::vector<SqliteParameter> parameters;
};

/// Runs statements on one connection to one database file in the persistent data folder, and
/// stores and deletes records from their fields. Values always travel as bound parameters; the
/// rendered statement exists only for the log. One thread only; close a reader before the next
/// statement.
class SqliteHelper {
public:
    /// Opens (creating when missing) the named file in DBPath(). A database error is logged and
    /// leaves the helper unconnected, so that each statement then fails with "Not Connect".
    explicit SqliteHelper(const std::string& dbName);
    ~SqliteHelper();
    SqliteHelper(const SqliteHelper&) = delete;
    SqliteHelper& operator=(const SqliteHelper&) = delete;

    /// The folder that holds database files: the persistent data folder.
    static std::string DBPath();

    /// When true, every statement is logged, values written in, before it runs.
    bool ShowSql = false;

    engine::Database* SqliteConnection() const { return _connection.get(); }
    /// Throws InvalidOperationError "Not Connect" once closed or when the open failed.
    void CheckConnect() const;

    SqliteDataReader ExecuteQuery(const std::string& sql, const std::vector<SqliteParameter>& parameters = {});
    /// Rows changed. With throwException false a database error is logged and gives 0; other
    /// errors reach the caller either way. A constraint violation carries code 19.
    int ExecuteSql(const std::string& sql, bool throwException, const std::vector<SqliteParameter>& parameters = {});

    /// Inserts or deletes (by its primary key) a row made of these columns.
    int Insert(const std::string& tableName, const std::vector<Column>& columns, bool throwException);
    int Delete(const std::string& tableName, const std::vector<Column>& columns, bool throwException);

    template <typename T>
    int Insert(const T& record, bool throwException) {
        return Insert(TableNameOf(record), GetColumnsByType(record), throwException);
    }
    template <typename T>
    int Delete(const T& record, bool throwException) {
        return Delete(TableNameOf(record), GetColumnsByType(record), throwException);
    }

    /// An immediate transaction; rolled back unless committed.
    std::unique_ptr<engine::Transaction> BeginTransaction();
    void CloseConnection();
    bool HasTable(const std::string& tableName);

    static std::optional<Column> GetPrimaryColumn(const std::vector<Column>& columns);
    template <typename T>
    static std::vector<Column> GetColumnsByType(const T& record) {
        std::vector<Column> columns;
        for (const FieldInfo& field : T::FieldInfos())
            columns.emplace_back(field.type, field.name, field.read(&record));
        return columns;
    }
    /// The record's table, or its type's short name when it has none.
    template <typename T>
    static std::string TableNameOf(const T& record) {
        if (!record.TableName().empty())
            return record.TableName();
        const std::string name = DemangledTypeName(typeid(T).name());
        return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    }

    /// The insert of a row of these columns; none when there are no columns.
    static std::optional<SqliteCommand> GetCmdInsert(const std::string& tableName, const std::vector<Column>& columns);
    /// The delete by primary key; none when there are no columns or no primary-key column.
    static std::optional<SqliteCommand> GetDeleteCmd(const std::string& tableName, const std::vector<Column>& columns);
    /// "CREATE TABLE IF NOT EXISTS" for these columns, with the primary-key column as the key.
    static std::string CreateTableSql(const std::string& tableName, const std::vector<Column>& columns);
    static std::string QuoteIdentifier(const std::string& name);
    /// The statement with its parameter values written in, for the log only.
    static std::string GetQueryFromCommand(const std::string& sql, const std::vector<SqliteParameter>& parameters);

    static constexpr const char* QueryTableSql =
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = @name";

private:
    engine::Statement& Prepare(const std::string& sql, const std::vector<SqliteParameter>& parameters);
    int ExecuteCommand(bool throwException);

    std::unique_ptr<engine::Database> _connection;
    std::shared_ptr<engine::Statement> _dbCmd;
};

} // namespace Zarn
