#pragma once

#include "services/game/game_call.h"
#include "services/game/teams/team_store.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/net/rpc_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// The caller's team and his own member row.
struct MyTeam {
    TeamRow team;
    MemberRow me;
};

/// What a team method needs around the store: the caller's team and title, the log, the team
/// record the client reads, and telling the members of a change. Costs go through
/// `ServerWallet` like every other price. Example, a method of a team feature:
///
///     TeamStore store = TeamCalls::Store(call);
///     const MyTeam mine = TeamCalls::Mine(call, store);                    // -50101 outside a team
///     TeamCalls::RequireTitle(mine, TeamTitle::kDeputy, kNoRight, "...");  // refused below deputy
///     ServerWallet(call).Pay({ResCost("gold", price)}, true);
///     TeamCalls::Log(call, store, mine.team.id, "GIFT", {TeamCalls::Alias(call.Player())});
///     TeamCalls::Changed(call, store, mine.team.id);                        // "SyncTeam" to every member
///     TeamCalls::Answer(call, store);                                       // "Team", "TeamId", "_sn"
namespace TeamCalls {

constexpr std::int32_t kNotInTeam = TeamCode::NotInTeam;
constexpr std::int32_t kAlreadyInTeam = TeamCode::AlreadyInTeam;
constexpr std::int32_t kNoSuchTeam = TeamCode::NoSuchTeam;
constexpr std::int32_t kTeamClosed = TeamCode::Closed;
constexpr std::int32_t kTeamFull = TeamCode::Full;
constexpr std::int32_t kTooFewMedals = TeamCode::TooFewMedals;
constexpr std::int32_t kBarred = TeamCode::Barred;

/// The store, with the server's own teams made on first use.
TeamStore Store(GameCall& call);
/// The caller's team; fails with `kNotInTeam` outside one.
MyTeam Mine(GameCall& call, TeamStore& store);
std::optional<MyTeam> FindMine(GameCall& call, TeamStore& store);
/// Fails unless the caller may found or join a team: teams open at a level, and a player is in
/// one team at most (`kAlreadyInTeam`).
void RequireFree(GameCall& call, TeamStore& store);
/// Fails with `code` when the caller's title is below `title`.
void RequireTitle(const MyTeam& mine, std::int32_t title, std::int32_t code, const std::string& why);

/// The display name of a stored player.
std::string Alias(const PlayerRecord& player);
std::string AliasOf(ServerContext& server, std::int64_t playerId);
/// A player's medals of this season, from his stored profile.
std::int32_t Medals(const engine::ValueDict& profile);

/// A log entry {"event": [arguments]} of the team, made now.
void Log(GameCall& call, TeamStore& store, std::int64_t teamId, const std::string& event,
         std::vector<engine::Value> arguments);

/// The team record as `viewerId` reads it (the own team in full, another team without the
/// others' requests and bars).
engine::ValueDict Record(ServerContext& server, TeamStore& store, std::int64_t teamId, std::int64_t viewerId);
/// The same for the caller, with what the call changed in his own profile.
engine::ValueDict Record(GameCall& call, TeamStore& store, std::int64_t teamId);
/// One team as the search and recommendation lists send it (nine values).
engine::Value Summary(ServerContext& server, TeamStore& store, const TeamRow& team);

/// Why a player with these medals may not join the team now, in the order the client checks
/// it (closed, full, barred, too few medals); 0 when he may.
std::int32_t JoinRefusal(ServerContext& server, TeamStore& store, const TeamRow& team, std::int64_t playerId,
                         std::int32_t medals);

/// Answers the caller's own team: "Team", "TeamId" and "_sn".
void Answer(GameCall& call, TeamStore& store);
/// The team changed: a new "_sn", and "SyncTeam" to the links that follow the team and to
/// `alsoTell` (players the change concerns who may follow no team, or another one).
void Changed(GameCall& call, TeamStore& store, std::int64_t teamId, const std::vector<std::int64_t>& alsoTell = {});

/// Puts a player into the team with that title: his profile's team keys and join times, the
/// team conversation, and no more requests elsewhere (those teams are told). Fails with
/// `kAlreadyInTeam` when he is in a team.
void Join(GameCall& call, TeamStore& store, const TeamRow& team, std::int64_t playerId, std::int32_t title);
/// Takes a member out of the team: his profile's team keys, the conversation and the links that
/// followed the team for him. The last member's leaving dissolves the team; a commander's hands
/// command to the next in rank. Returns false when he was no member.
bool Remove(GameCall& call, TeamStore& store, const TeamRow& team, std::int64_t playerId);
/// Writes the team's name and avatar anew into every member's profile.
void StampMembers(GameCall& call, TeamStore& store, const TeamRow& team);

} // namespace TeamCalls

/// A part of the team record that another team feature adds ("TeamGift", "PvpBonus", ...),
/// registered at namespace scope from its own file like a `GameMethod`.
struct TeamRecordView {
    ServerContext& server;
    TeamStore& store;
    std::int64_t teamId;
    std::int64_t viewerId;
    bool own;
    engine::ValueDict& record;
};

struct TeamRecordPart {
    using Part = void (*)(TeamRecordView& view);
    explicit TeamRecordPart(Part part);
};

} // namespace Zarn::Services
