// The teams of the game server: teams, members and their titles, join requests, black lists,
// capacity, the team log, and the realtime links that follow a team.
//
// What the client reads (every team reply sends "Team" with "TeamId", and "_sn"):
//   "Team": {"id", "TeamName", "TeamAvatar" (flag digits then badge digits), "TeamType" (0 open,
//     1 on approval, 2 closed), "TeamPoint" (the members' medals), "TeamRequire", "TeamCount"
//     (capacity, 10 to MaxTeamMembers in steps of 10), "TeamMemberCount", "TeamDesc", "Status" (1),
//     "ConvId" (the team conversation of the chat), "PvpBonus" (a JSON text, "{}" until the
//     chest has one), "Money", "SeasonRank", "TeamMembers": [member...], "PendingList" and
//     "BlackList" (JSON texts: {"<player id>": {"name", "time", "medal", "avatar", "Vip",
//     "SMT"}} and {"<player id>": until, Unix seconds})}, plus what `TeamRecordPart`s add
//     ("TeamGift", ...). Another team's record lists only the viewer's own pending and barred
//     entries. A player in no team gets "Team": {"id": 0}.
//   member: {"id", "UserAlias", "Exp", "MedalRecord" (JSON text, {"cur": {"T": medals}}),
//     "TeamEtc" (the member's "TeamEtc" profile text: {"jt", "rjt", ...}), "T" (10 mate,
//     15 diplomat, 20 deputy commander, 30 commander), "Vip", "SMT", and in the own team "R"
//     (season reward), "DR", "DN" (the member's donation texts)}.
//   "SearchTeams" / "CanJoinTeams": [[TeamPoint, Status, TeamAvatar, TeamCount, id,
//     TeamMemberCount, TeamName, TeamRequire, TeamType], ...].
//   "TeamLogs": [{"id", "Content" (JSON text {"EVENT": [arguments]}), "CreateAt"}], newest
//     first. Events: CREATE [name], JOIN [name], AGREE [officer, applicant], LEFT [name],
//     KICK [officer, member], PROMOTION / DEMOTION [commander, member], TRANSFER [old commander,
//     new commander], EDIT [officer], UPGRADE [officer, new capacity].
//   Push "SyncTeam" {"_sn", "params": team id} to the links that sent "joinTeam" for the team and
//   to the players a change concerns; the client pulls "TeamLogic:SyncTeam".
//   The player's profile keeps "TeamId", "TeamName", "TeamAvatar" and "TeamEtc" (jt and rjt, the
//   join time in Unix seconds) in step with the store.
//
// Reply codes of the team methods: `TeamCode` (game/net/rpc_code.h), explained by the texts
// "RequestResult_<code>".
#pragma once

#include "services/store/server_database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn::Services {

/// Titles as the client numbers them.
namespace TeamTitle {
constexpr std::int32_t kMate = 10;
constexpr std::int32_t kDiplomat = 15;
constexpr std::int32_t kDeputy = 20;
constexpr std::int32_t kCommander = 30;
} // namespace TeamTitle

/// How players join a team.
namespace TeamType {
constexpr std::int32_t kOpen = 0;
constexpr std::int32_t kVerify = 1;
constexpr std::int32_t kClosed = 2;
} // namespace TeamType

struct TeamRow {
    std::int64_t id = 0;
    std::string name;
    std::string avatar;
    std::int32_t type = TeamType::kOpen;
    std::int32_t require = 0;
    std::int32_t capacity = 0;
    std::string desc;
    std::int32_t status = 1;
    std::int64_t createdAt = 0;
};

struct MemberRow {
    std::int64_t teamId = 0;
    std::int64_t playerId = 0;
    std::int32_t title = TeamTitle::kMate;
    std::int64_t joinedAt = 0;
    std::int32_t reward = 0;
};

struct TeamLogRow {
    std::int64_t id = 0;
    std::string content;
    std::int64_t createdAt = 0;
};

/// The tables of the teams in the server's database. A player is a member of one team at most
/// (the member table's key is the player), so joining another team needs leaving first. Every
/// value reaches SQL as a bound parameter. Used inside a game call's transaction, on the
/// server's thread.
class TeamStore {
public:
    static constexpr std::int32_t kFirstCapacity = 10;
    static constexpr std::int32_t kCapacityStep = 10;
    static constexpr std::int32_t kMaxDeputies = 4;

    explicit TeamStore(ServerDatabase& db);

    std::optional<TeamRow> Find(std::int64_t teamId);
    /// The team of that name, letter case ignored.
    std::optional<std::int64_t> FindByName(const std::string& name);
    /// Makes a team of the row's settings (its id is ignored) and returns the new id.
    std::int64_t Create(const TeamRow& settings, std::int64_t now);
    /// Stores name, avatar, type, requirement, capacity and description.
    void Update(const TeamRow& team);
    /// Removes the team and everything that belongs to it.
    void Dissolve(std::int64_t teamId);
    /// Teams whose name holds `text` (letter case ignored, matched literally), at most `limit`.
    std::vector<std::int64_t> SearchByName(const std::string& text, std::int64_t limit);
    /// Every team, at most `limit`, oldest first.
    std::vector<std::int64_t> AllTeams(std::int64_t limit);

    std::optional<MemberRow> MemberOf(std::int64_t playerId);
    /// The members, highest title first, then by join time.
    std::vector<MemberRow> Members(std::int64_t teamId);
    std::int64_t MemberCount(std::int64_t teamId);
    std::int64_t TitleCount(std::int64_t teamId, std::int32_t title);
    void AddMember(std::int64_t teamId, std::int64_t playerId, std::int32_t title, std::int64_t now);
    /// False when the player was not a member of that team.
    bool RemoveMember(std::int64_t teamId, std::int64_t playerId);
    void SetTitle(std::int64_t teamId, std::int64_t playerId, std::int32_t title);
    void SetReward(std::int64_t teamId, std::int64_t playerId, std::int32_t reward);

    /// Join requests: the player and when he asked, newest first.
    std::vector<std::pair<std::int64_t, std::int64_t>> Pending(std::int64_t teamId);
    bool IsPending(std::int64_t teamId, std::int64_t playerId);
    void AddPending(std::int64_t teamId, std::int64_t playerId, std::int64_t now);
    bool DropPending(std::int64_t teamId, std::int64_t playerId);
    /// Drops every request of the player; returns the teams he had asked.
    std::vector<std::int64_t> DropAllPendingOf(std::int64_t playerId);

    /// Players barred from joining, with the end of the bar, while it runs.
    std::vector<std::pair<std::int64_t, std::int64_t>> Barred(std::int64_t teamId, std::int64_t now);
    std::int64_t BarredUntil(std::int64_t teamId, std::int64_t playerId);
    void Bar(std::int64_t teamId, std::int64_t playerId, std::int64_t until);

    /// Appends a log entry; `content` is the JSON text {"EVENT": [arguments]}.
    std::int64_t AddLog(std::int64_t teamId, const std::string& content, std::int64_t now);
    /// Entries above `afterId` made at `since` or later, newest first, at most `limit`.
    std::vector<TeamLogRow> LogsAfter(std::int64_t teamId, std::int64_t afterId, std::int64_t since,
                                      std::int64_t limit);

    /// Texts that other team features keep with a team ("PvpBonus", ...) or with a player
    /// whatever team he is in ("DR", "DN").
    std::optional<std::string> Text(std::int64_t teamId, const std::string& key);
    void SetText(std::int64_t teamId, const std::string& key, const std::string& value);
    std::optional<std::string> PlayerText(std::int64_t playerId, const std::string& key);
    void SetPlayerText(std::int64_t playerId, const std::string& key, const std::string& value);

    /// The realtime links that follow a team ("joinTeam"); a link follows one team at most.
    void Follow(const std::string& clientId, std::int64_t playerId, std::int64_t teamId);
    void Unfollow(const std::string& clientId);
    void UnfollowPlayer(std::int64_t playerId);
    std::vector<std::string> Followers(std::int64_t teamId);

    /// The rising number that orders the team's changes for the clients ("_sn").
    std::int64_t Serial();
    std::int64_t NextSerial();
    /// Whether the server's own teams were made once (they are not made again when dissolved).
    bool Seeded();
    void MarkSeeded();

private:
    std::int64_t Meta(const std::string& key);
    void SetMeta(const std::string& key, std::int64_t value);

    ServerDatabase& _db;
};

} // namespace Zarn::Services
