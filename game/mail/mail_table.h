#pragma once

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_status.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The row work every box in "database.db" shares: each box keeps the newest rows of its own table
/// in memory, newest first, with the server's ids, and keeps memory and table in step. A box names
/// its table, says which rows it takes, and does the rest of its work itself; `who` starts the
/// lines a failure logs.
namespace Zarn::MailTable {

/// Makes the table with its statements (the table, then its indexes) in one transaction; a
/// failure is logged with the statements and passed on, and leaves no part of the table.
inline void Create(const std::string& table, const std::vector<std::string>& statements, const char* who) {
    const auto helper = SqliteHelperMgr::Helper();
    if (helper->HasTable(table))
        return;
    auto transaction = helper->BeginTransaction();
    try {
        for (const std::string& sql : statements)
            helper->ExecuteSql(sql, true);
        transaction->Commit();
    } catch (const std::exception& error) {
        for (const std::string& sql : statements)
            engine::Log::Error(std::string(who) + ": " + sql);
        engine::Log::Error(error.what());
        transaction->Rollback();
        throw;
    }
}

/// Marks one row read, in the table and in memory; false when the table had it read already.
template <typename T>
bool MarkRead(const std::string& table, T& row) {
    if (MailHandler::SetRead(table, row.id) == 0)
        return false;
    row.ReadStatus = MailStatus::kRead;
    return true;
}

/// One page of the table's rows, newest first, that `keep` takes; none when there is no table.
/// `where` goes between the table and the order ("" or " WHERE ..."), its values in `parameters`.
template <typename T>
std::vector<std::shared_ptr<T>> Load(const std::string& table, const std::string& where,
                                     std::vector<SqliteParameter> parameters, std::int32_t page, std::int32_t limit,
                                     const std::function<bool(const T&)>& keep, const std::string& who) {
    std::vector<std::shared_ptr<T>> rows;
    const auto helper = SqliteHelperMgr::Helper();
    if (!helper->HasTable(table))
        return rows;
    parameters.push_back({"@skip", engine::SqlValue(std::int64_t{page} * limit)});
    parameters.push_back({"@limit", engine::SqlValue(std::int64_t{limit})});
    SqliteDataReader reader = helper->ExecuteQuery("SELECT * FROM " + MailHandler::Quoted(table) + where +
                                                       " ORDER BY CreateAt DESC LIMIT @skip, @limit",
                                                   parameters);
    try {
        while (reader.Read()) {
            auto row = std::make_shared<T>(table);
            row->Import(reader);
            if (keep(*row))
                rows.push_back(std::move(row));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(who + ": " + error.what());
    }
    reader.Close();
    return rows;
}

/// The entries of a reply list that the box takes: those `keep` takes whose id it does not hold
/// yet, each once, in reply order. A value that is no list gives none.
template <typename T>
std::vector<std::shared_ptr<T>> Arrivals(const engine::Value& value, const std::string& table,
                                         const std::vector<std::shared_ptr<T>>& held,
                                         const std::function<bool(const T&)>& keep, const std::string& unread) {
    std::vector<std::shared_ptr<T>> fresh;
    const auto list = value.AsList();
    if (list == nullptr)
        return fresh;
    const auto known = [&](std::int64_t id) {
        const auto same = [id](const auto& row) { return row->id == id; };
        return std::ranges::any_of(held, same) || std::ranges::any_of(fresh, same);
    };
    for (const engine::Value& entry : *list) {
        const auto dict = entry.AsDict();
        if (dict == nullptr)
            continue;
        auto row = std::make_shared<T>(table);
        try {
            row->Import(*dict);
        } catch (const std::exception& error) {
            engine::Log::Warning(unread + error.what());
            continue;
        }
        if (keep(*row) && !known(row->id))
            fresh.push_back(std::move(row));
    }
    return fresh;
}

/// Inserts the rows with their server ids in one transaction; a failure is logged and rolled back.
template <typename T>
void Save(const std::vector<std::shared_ptr<T>>& rows, const std::function<void()>& createTable,
          const std::string& who) {
    if (rows.empty())
        return;
    const auto helper = SqliteHelperMgr::Helper();
    try {
        createTable();
        auto transaction = helper->BeginTransaction();
        for (const auto& row : rows)
            helper->Insert(*row, true);
        transaction->Commit();
    } catch (const std::exception& error) {
        engine::Log::Error(who + ": " + error.what());
    }
}

template <typename T>
std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& rows, std::int64_t id) {
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row->id == id; });
    return found != rows.end() ? *found : nullptr;
}

/// Marks every unread row of the table read, in memory too; false when there was none.
template <typename T>
bool ReadAll(const std::string& table, const std::vector<std::shared_ptr<T>>& rows) {
    const std::vector<std::int64_t> ids = MailHandler::GetAllUnReadIds(table);
    if (ids.empty())
        return false;
    for (const std::int64_t id : ids) {
        if (const auto row = Find(rows, id))
            row->ReadStatus = MailStatus::kRead;
        MailHandler::SetRead(table, id);
    }
    return true;
}

/// Deletes the rows with these ids from the table and from memory; false when there are none.
template <typename T>
bool Delete(const std::string& table, const std::vector<std::int64_t>& ids, std::vector<std::shared_ptr<T>>& rows) {
    if (ids.empty())
        return false;
    std::erase_if(rows, [&](const auto& row) { return std::ranges::find(ids, row->id) != ids.end(); });
    for (const std::int64_t id : ids)
        MailHandler::Delete(table, id);
    return true;
}

template <typename T>
std::int32_t CountUnread(const std::vector<std::shared_ptr<T>>& rows) {
    return static_cast<std::int32_t>(
        std::ranges::count_if(rows, [](const auto& row) { return row->ReadStatus == MailStatus::kUnread; }));
}

} // namespace Zarn::MailTable
