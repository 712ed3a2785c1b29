// The team methods that read: the own team ("TeamLogic:GetTeam", and "TeamLogic:SyncTeam" after
// a "SyncTeam" push), another team ("TeamLogic:GetTeamInfo"), the search by name or "#" tag with
// its filters, the teams a player can join, and the team log since the client's last entry. The
// login answers the own team as well.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/server_text.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"

#include "engine/base/value_list.h"
#include "game/core/data/tag_utils.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSearchLimit = 100;
constexpr std::int64_t kJoinableLimit = 50;
/// How many teams a name search looks through before its filters.
constexpr std::int64_t kSearchScan = 1000;
constexpr std::int64_t kLogLimit = 100;

void GetTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    TeamCalls::Answer(call, store);
}

// The push's "params" names the team that changed; the answer is the caller's team whatever it is
// now (none after being expelled).
void SyncTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    TeamCalls::Answer(call, store);
}

void GetTeamInfo(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const std::int64_t teamId = call.IntArg(0);
    if (!store.Find(teamId))
        Fail(TeamCalls::kNoSuchTeam, "no such team");
    call.Reply().Set("#result",
                     engine::Value(std::make_shared<engine::ValueDict>(TeamCalls::Record(call, store, teamId))));
}

struct Filters {
    std::int64_t minRequire;
    std::int64_t minMembers;
    std::int64_t maxMembers;
    bool joinableOnly;
};

/// The listed summaries of the teams that pass the filters, best medal total first.
engine::Value Listed(GameCall& call, TeamStore& store, const std::vector<std::int64_t>& ids, const Filters& filters,
                     std::int64_t limit) {
    const std::int64_t me = call.Player().playerId;
    const std::int32_t medals = TeamCalls::Medals(call.Player().profile);
    const auto mine = store.MemberOf(me);
    struct Found {
        std::int64_t point;
        std::int64_t id;
        engine::Value summary;
    };
    std::vector<Found> found;
    for (std::int64_t id : ids) {
        const auto team = store.Find(id);
        if (!team || team->require < filters.minRequire)
            continue;
        const std::int64_t members = store.MemberCount(id);
        if (members < filters.minMembers || members > filters.maxMembers)
            continue;
        // A member joins no team before he leaves his own.
        if (filters.joinableOnly && (mine || TeamCalls::JoinRefusal(call.Server(), store, *team, me, medals) != 0))
            continue;
        engine::Value summary = TeamCalls::Summary(call.Server(), store, *team);
        const std::int64_t point = summary.AsList()->Items().front().ToInt64();
        found.push_back({point, id, std::move(summary)});
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.point != b.point ? a.point > b.point : a.id < b.id; });
    auto list = std::make_shared<engine::ValueList>();
    for (Found& team : found) {
        if (static_cast<std::int64_t>(list->Count()) >= limit)
            break;
        list->Add(std::move(team.summary));
    }
    return engine::Value(list);
}

// Arguments: field ("Name" or "Tag"), text, least requirement, least and largest member count,
// joinable only (1 or 0).
void SearchTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const std::string& field = call.TextArg(0);
    const std::string text = ServerText::Trim(call.TextArg(1));
    const Filters filters{call.IntArg(2), call.IntArg(3), call.IntArg(4), call.IntArg(5) == 1};
    if (text.empty())
        Fail(GameCode::kDataError, "SearchTeam: nothing to search for");
    std::vector<std::int64_t> ids;
    if (field == "Name") {
        ids = store.SearchByName(text, kSearchScan);
    } else if (field == "Tag") {
        std::string tag = text;
        std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::toupper(c); });
        if (const std::int32_t id = TagUtils::Decode(tag); id > 0)
            ids.push_back(id);
    } else {
        Fail(GameCode::kDataError, "SearchTeam: no such field");
    }
    call.Reply().Set("SearchTeams", Listed(call, store, ids, filters, kSearchLimit));
}

void GetCanJoinedTeams(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const Filters filters{0, 0, INT32_MAX, true};
    call.Reply().Set("CanJoinTeams", Listed(call, store, store.AllTeams(kSearchScan), filters, kJoinableLimit));
}

// Arguments: the largest entry id the client holds, the team id. Entries older than the player's
// joining stay his former mates'.
void SyncTeamLog(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    if (call.IntArg(1) != mine.team.id)
        Fail(TeamCalls::kNotInTeam, "SyncTeamLog: not the caller's team");
    auto logs = std::make_shared<engine::ValueList>();
    for (const TeamLogRow& row : store.LogsAfter(mine.team.id, call.IntArg(0), mine.me.joinedAt, kLogLimit)) {
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("id", row.id);
        entry->Set("Content", row.content);
        entry->Set("CreateAt", row.createdAt);
        logs->Add(engine::Value(entry));
    }
    call.Reply().Set("TeamLogs", engine::Value(logs));
}

/// The login answers the own team, and its profile keys follow the store.
void AnswerTeamAtLogin(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const auto mine = TeamCalls::FindMine(call, store);
    engine::ValueDict& profile = call.Player().profile;
    profile.Set("TeamId", mine ? mine->team.id : 0);
    profile.Set("TeamName", mine ? mine->team.name : std::string());
    profile.Set("TeamAvatar", mine ? mine->team.avatar : std::string());
    TeamCalls::Answer(call, store);
}

const GameMethod kGetTeam("TeamLogic:GetTeam", &GetTeam);
const GameMethod kSyncTeam("TeamLogic:SyncTeam", &SyncTeam);
const GameMethod kGetTeamInfo("TeamLogic:GetTeamInfo", &GetTeamInfo);
const GameMethod kSearchTeam("TeamLogic:SearchTeam", &SearchTeam);
const GameMethod kGetCanJoinedTeams("TeamLogic:GetCanJoinedTeams", &GetCanJoinedTeams);
const GameMethod kSyncTeamLog("TeamLogic:SyncTeamLog", &SyncTeamLog);
const LoginStep kAnswerTeamAtLogin(60, &AnswerTeamAtLogin);

} // namespace
} // namespace Zarn::Services
