#pragma once

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::TeamTable {

/// What a team's store does to follow the player's membership: leave the team it holds, join the
/// one the player is in, or both when the team changed from one to another in one step, so that
/// the new team's rows never go into the old team's table.
struct Move {
    bool leave = false;
    bool join = false;
};

/// `held` is the store's team id, `current` the player's (0 outside a team).
inline Move Follow(std::int32_t held, std::int32_t current) {
    if (held == current)
        return {};
    return {held != 0, current != 0};
}

/// One frame's step of a team box following the membership: `teamId` is the player's team (0
/// outside one), `joinTime` asked only when a team is joined.
template <typename Box>
void Follow(Box& box, std::int32_t teamId, const std::function<std::int64_t()>& joinTime) {
    const Move move = Follow(box.TeamId(), teamId);
    if (move.leave) {
        box.SetTeamId(0, 0);
        box.LeftTeam();
    }
    if (move.join) {
        box.SetTeamId(teamId, joinTime());
        box.JoinTeam();
    }
}

/// A team box's synchronisation request. The reply goes to `take` only while the box still
/// holds the team it asked about: rows of a team left since go into no table.
template <typename Box>
void Sync(const std::string& method, std::vector<engine::Value> args, void (Box::*take)(const JsonRPCResult&)) {
    const std::int32_t asked = Box::Inst()->TeamId();
    AsyncRPCExtensions::OnRequestSuccess(Client::Request(method, std::move(args)),
                                         [asked, take](const JsonRPCResult& reply) {
                                             if (Box::Exist() && Box::Inst()->TeamId() == asked)
                                                 (Box::Inst()->*take)(reply);
                                         });
}

/// The rows of a team table sent since the join time, newest first; none when there is no table.
template <typename T>
std::vector<std::shared_ptr<T>> LoadSince(const std::string& table, const std::string& quoted, std::int64_t joinTime,
                                          std::int32_t page, std::int32_t limit, const char* who) {
    std::vector<std::shared_ptr<T>> rows;
    const auto helper = SqliteHelperMgr::Helper();
    if (!helper->HasTable(table))
        return rows;
    SqliteDataReader reader = helper->ExecuteQuery("SELECT * FROM " + quoted +
                                                       " WHERE CreateAt >= @joinTime ORDER BY CreateAt DESC LIMIT "
                                                       "@skip, @limit",
                                                   {{"@joinTime", engine::SqlValue(joinTime)},
                                                    {"@skip", engine::SqlValue(std::int64_t{page} * limit)},
                                                    {"@limit", engine::SqlValue(std::int64_t{limit})}});
    try {
        while (reader.Read()) {
            auto row = std::make_shared<T>(table);
            row->Import(reader);
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(who) + ": " + error.what());
    }
    reader.Close();
    return rows;
}

/// The entries of a reply list that the store takes: those sent since the join time whose id it
/// does not hold yet, each once, in reply order. A value that is no list gives none.
template <typename T>
std::vector<std::shared_ptr<T>> Arrivals(const engine::Value& value, const std::string& table, std::int64_t joinTime,
                                         const std::vector<std::shared_ptr<T>>& held, const char* who) {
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
            engine::Log::Warning(std::string(who) + ": an entry that does not read: " + error.what());
            continue;
        }
        if (row->CreateAt >= joinTime && !known(row->id))
            fresh.push_back(std::move(row));
    }
    return fresh;
}

/// Inserts the rows with their server ids in one transaction; a failure is logged and rolled back.
template <typename T>
void Save(const std::vector<std::shared_ptr<T>>& rows, const std::function<void()>& createTable, const char* who) {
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
        engine::Log::Error(std::string(who) + ".Save: " + error.what());
    }
}

} // namespace Zarn::TeamTable
