#pragma once

#include "engine/base/value.h"
#include "game/mail/mail_table.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"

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

/// The player's team (0 outside one), and his join time in it, asked when a team is joined.
std::int32_t PlayersTeam();
std::int64_t PlayersJoinTime();

/// A team box's step of every frame: it follows the player's own membership.
template <typename Box>
void FollowPlayer(Box& box) {
    box.Follow(PlayersTeam(), &PlayersJoinTime);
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
std::vector<std::shared_ptr<T>> LoadSince(const std::string& table, std::int64_t joinTime, std::int32_t page,
                                          std::int32_t limit, const char* who) {
    return MailTable::Load<T>(
        table, " WHERE CreateAt >= @joinTime", {{"@joinTime", engine::SqlValue(joinTime)}}, page, limit,
        [](const T&) { return true; }, who);
}

/// The entries of a reply list that the store takes: those sent since the join time whose id it
/// does not hold yet, each once, in reply order. A value that is no list gives none.
template <typename T>
std::vector<std::shared_ptr<T>> Arrivals(const engine::Value& value, const std::string& table, std::int64_t joinTime,
                                         const std::vector<std::shared_ptr<T>>& held, const char* who) {
    return MailTable::Arrivals<T>(
        value, table, held, [joinTime](const T& row) { return row.CreateAt >= joinTime; },
        std::string(who) + ": an entry that does not read: ");
}

/// Inserts the rows with their server ids in one transaction; a failure is logged and rolled back.
template <typename T>
void Save(const std::vector<std::shared_ptr<T>>& rows, const std::function<void()>& createTable, const char* who) {
    MailTable::Save(rows, createTable, std::string(who) + ".Save");
}

} // namespace Zarn::TeamTable
