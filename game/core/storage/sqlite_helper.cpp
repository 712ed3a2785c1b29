#include "game/core/storage/sqlite_helper.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/storage/database.h"
#include "engine/storage/database_error.h"
#include "engine/storage/transaction.h"

#include <filesystem>
#include <fmt/format.h>

namespace Zarn {

namespace {

std::string Joined(const std::vector<Column>& columns, const std::string& prefix) {
    std::string text;
    for (const Column& column : columns) {
        if (!text.empty())
            text += ", ";
        text += prefix + column.ColumnName();
    }
    return text;
}

std::vector<SqliteParameter> ParametersOf(const std::vector<Column>& columns) {
    std::vector<SqliteParameter> parameters;
    for (const Column& column : columns)
        parameters.push_back({"@" + column.ColumnName(), column.ColumnValue()});
    return parameters;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Rendered(const engine::SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string escaped;
        for (const char c : *text) {
            if (c == '\\' || c == '\'')
                escaped += '\\';
            escaped += c;
        }
        return "'" + escaped + "'";
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return fmt::format("{}", *real);
    return {};
}

const char* SqlTypeOf(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return "TEXT";
    case FieldType::Double:
    case FieldType::Float:
        return "REAL";
    default:
        return "INTEGER";
    }
}

} // namespace

SqliteHelper::SqliteHelper(const std::string& dbName) {
    const std::string path = (std::filesystem::path(DBPath()) / dbName).string();
    try {
        _connection = std::make_unique<engine::Database>(path);
        _dbCmd = std::make_shared<engine::Statement>();
    } catch (const engine::DatabaseError& error) {
        engine::Log::Exception(error, "SqliteHelper " + path);
        _connection.reset();
        _dbCmd.reset();
    }
}

SqliteHelper::~SqliteHelper() = default;

std::string SqliteHelper::DBPath() {
    return engine::Paths::PersistentDataFolder();
}

void SqliteHelper::CheckConnect() const {
    if (_connection == nullptr || _dbCmd == nullptr)
        throw engine::InvalidOperationError("Not Connect");
}

engine::Statement& SqliteHelper::Prepare(const std::string& sql, const std::vector<SqliteParameter>& parameters) {
    CheckConnect();
    // A reader still open on the old statement keeps it; the helper moves on to a new one.
    _dbCmd = std::make_shared<engine::Statement>(_connection->Prepare(sql));
    for (const SqliteParameter& parameter : parameters)
        _dbCmd->Bind(parameter.name, parameter.value);
    if (ShowSql)
        engine::Log::Info(fmt::format("sql : <b>{0}</b>", GetQueryFromCommand(sql, parameters)));
    return *_dbCmd;
}

SqliteDataReader SqliteHelper::ExecuteQuery(const std::string& sql, const std::vector<SqliteParameter>& parameters) {
    Prepare(sql, parameters);
    return SqliteDataReader(_dbCmd);
}

int SqliteHelper::ExecuteSql(const std::string& sql, bool throwException,
                             const std::vector<SqliteParameter>& parameters) {
    if (!throwException) {
        try {
            Prepare(sql, parameters);
        } catch (const engine::DatabaseError& error) {
            engine::Log::Exception(error, "ExecuteSql");
            return 0;
        }
    } else {
        Prepare(sql, parameters);
    }
    return ExecuteCommand(throwException);
}

int SqliteHelper::ExecuteCommand(bool throwException) {
    if (throwException)
        return _dbCmd->Execute();
    try {
        return _dbCmd->Execute();
    } catch (const engine::DatabaseError& error) {
        engine::Log::Exception(error, "ExecuteSql");
        return 0;
    }
}

std::optional<SqliteCommand> SqliteHelper::GetCmdInsert(const std::string& tableName,
                                                        const std::vector<Column>& columns) {
    if (columns.empty())
        return std::nullopt;
    return SqliteCommand{"INSERT INTO " + QuoteIdentifier(tableName) + " (" + Joined(columns, "") + ") VALUES (" +
                             Joined(columns, "@") + ")",
                         ParametersOf(columns)};
}

std::optional<SqliteCommand> SqliteHelper::GetDeleteCmd(const std::string& tableName,
                                                        const std::vector<Column>& columns) {
    const auto key = GetPrimaryColumn(columns);
    if (!key)
        return std::nullopt;
    const std::string name = key->ColumnName();
    return SqliteCommand{"DELETE FROM " + QuoteIdentifier(tableName) + " WHERE " + name + " = @" + name,
                         {{"@" + name, key->ColumnValue()}}};
}

int SqliteHelper::Insert(const std::string& tableName, const std::vector<Column>& columns, bool throwException) {
    CheckConnect();
    const auto command = GetCmdInsert(tableName, columns);
    if (!command) {
        engine::Log::Error("Type is Wrong");
        throw engine::ArgumentError("Type is Wrong: the record has no columns.");
    }
    return ExecuteSql(command->sql, throwException, command->parameters);
}

int SqliteHelper::Delete(const std::string& tableName, const std::vector<Column>& columns, bool throwException) {
    CheckConnect();
    if (columns.empty()) {
        engine::Log::Error("Type is Wrong");
        throw engine::ArgumentError("Type is Wrong: the record has no columns.");
    }
    const auto command = GetDeleteCmd(tableName, columns);
    if (!command)
        throw engine::ArgumentError("The record has no primary-key column to delete by.");
    return ExecuteSql(command->sql, throwException, command->parameters);
}

std::unique_ptr<engine::Transaction> SqliteHelper::BeginTransaction() {
    CheckConnect();
    return std::make_unique<engine::Transaction>(*_connection);
}

void SqliteHelper::CloseConnection() {
    _dbCmd.reset();
    if (_connection)
        _connection->Close();
    _connection.reset();
}

bool SqliteHelper::HasTable(const std::string& tableName) {
    SqliteDataReader reader = ExecuteQuery(QueryTableSql, {{"@name", tableName}});
    std::int64_t count = 0;
    while (reader.Read())
        count = reader.GetInt64(0);
    reader.Close();
    return count == 1;
}

std::optional<Column> SqliteHelper::GetPrimaryColumn(const std::vector<Column>& columns) {
    for (const Column& column : columns) {
        if (column.IsPrimaryKey())
            return column;
    }
    return std::nullopt;
}

std::string SqliteHelper::CreateTableSql(const std::string& tableName, const std::vector<Column>& columns) {
    std::string definitions;
    for (const Column& column : columns) {
        if (!definitions.empty())
            definitions += ", ";
        definitions += column.ColumnName() + " " + SqlTypeOf(column.ColumnType());
    }
    if (const auto key = GetPrimaryColumn(columns))
        definitions += ", PRIMARY KEY (" + key->ColumnName() + ")";
    return "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(tableName) + " (" + definitions + ")";
}

std::string SqliteHelper::QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string SqliteHelper::GetQueryFromCommand(const std::string& sql, const std::vector<SqliteParameter>& parameters) {
    std::string text = sql;
    for (const SqliteParameter& parameter : parameters)
        ReplaceAll(text, parameter.name, Rendered(parameter.value));
    return text;
}

} // namespace Zarn
