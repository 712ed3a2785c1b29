// What the territory war shows to every player: the season and the map ("GetTerritoryInfo"), the
// war log, the ranking of the season running and of the ended ones, and a team's review of its
// last season. Also the war's part of the team record, its step of every login and of the
// server's clock, and the realtime channel's subscription to the region data.
//
// Ranking rows ("TopTeams"): [regions held, avatar, member capacity, members, name, territory
// score, team id], best first. "#LSBT": {"A": avatar, "N": name} of last season's winner.
// "#TBSeasonReview": {"Rank", "Score", "Win", "Lose", "Draw", "#start", "#to"}. War log entries
// ("WarLogs"): {"id", "Content" ({"KIND": [values]}), "CreateAt"}, newest first, of the week.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_calls.h"
#include "services/game/world/territory/territory_calendar.h"
#include "services/game/world/territory/territory_war.h"
#include "services/realtime/realtime_commands.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kTopTeams = 100;
constexpr std::int64_t kLogLimit = 200;

engine::Value Dict(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}
engine::Value List(std::vector<engine::Value> values) {
    return engine::Value(std::make_shared<engine::ValueList>(std::move(values)));
}

engine::Value SeasonOf(std::int32_t seasonId) {
    engine::ValueDict season;
    season.Set("id", seasonId);
    season.Set("start", TerritoryCalendar::DateText(TerritoryCalendar::SeasonStart(seasonId)));
    season.Set("to", TerritoryCalendar::DateText(TerritoryCalendar::SeasonEnd(seasonId)));
    return Dict(std::move(season));
}

/// Adds the territory season to the reply's "SeasonInfo", keeping what another feature put there.
void AnswerSeason(GameCall& call, const TerritoryWar& war) {
    engine::ValueDict info;
    if (const engine::Value* held = call.Reply().Find("SeasonInfo"); held != nullptr && held->AsDict())
        info = *held->AsDict();
    info.Set("territory", SeasonOf(war.SeasonId()));
    call.Reply().Set("SeasonInfo", Dict(std::move(info)));
}

/// The teams of the season running, best first, as ranking rows.
std::vector<engine::Value> Ranking(ServerContext& server, TerritoryWar& war) {
    TeamStore teams(server.Database());
    struct Entry {
        std::int64_t id;
        std::int32_t score;
        engine::Value row;
    };
    std::vector<Entry> entries;
    std::vector<std::int64_t> ids;
    for (const TerritoryTeam& team : war.Store().Teams())
        ids.push_back(team.teamId);
    for (const RegionRecord& record : war.Store().Regions())
        if (record.owner > 0 && std::find(ids.begin(), ids.end(), record.owner) == ids.end())
            ids.push_back(record.owner);
    for (const std::int64_t id : ids) {
        const auto row = teams.Find(id);
        const std::int32_t score = war.Score(id);
        const auto held = static_cast<std::int32_t>(war.Owned(id).size());
        if (!row || (score <= 0 && held == 0))
            continue;
        entries.push_back({id, score,
                           List({engine::Value(held), engine::Value(row->avatar), engine::Value(row->capacity),
                                 engine::Value(static_cast<std::int32_t>(teams.MemberCount(id))),
                                 engine::Value(row->name), engine::Value(score), engine::Value(id)})});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.score != b.score ? a.score > b.score : a.id < b.id; });
    std::vector<engine::Value> rows;
    for (std::size_t i = 0; i < entries.size() && static_cast<std::int64_t>(i) < kTopTeams; ++i)
        rows.push_back(entries[i].row);
    return rows;
}

void GetTerritoryInfo(GameCall& call) {
    TeamCalls::Store(call);
    TerritoryWar war(call.Server());
    war.Advance();
    war.Publish(&call.Reply());
    AnswerSeason(call, war);
    if (!war.Rules().Usable())
        return;
    call.Reply().Set("#Territory", war.AllRows());
    call.Reply().Set("_sn", war.Store().Meta("sn"));
    const std::int64_t team =
        call.Player().profile.Contains("TeamId") ? call.Player().profile.At("TeamId").ToInt64() : 0;
    if (team > 0) {
        call.Reply().Set("#mMNY", war.Store().Team(team).money);
        call.Reply().Set("#mTTS", war.Score(team));
        call.Reply().Set("#mTFS", war.Store().Team(team).fightScore);
    }
}

void GetTerritoryTopTeams(GameCall& call) {
    TerritoryWar war(call.Server());
    war.Advance();
    war.Publish(&call.Reply());
    call.Reply().Set("TopTeams", List(Ranking(call.Server(), war)));
    const auto last = war.Store().Standings(war.SeasonId() - 1);
    if (!last.empty()) {
        engine::ValueDict winner;
        winner.Set("A", last.front().avatar);
        winner.Set("N", last.front().name);
        call.Reply().Set("#LSBT", Dict(std::move(winner)));
    }
}

void GetTerritoryHisRank(GameCall& call) {
    const std::int32_t season = call.Int32Arg(0);
    TerritoryWar war(call.Server());
    if (season < 1 || season >= war.SeasonId())
        Fail(GameCode::kDataError, "no ended territory season " + std::to_string(season));
    std::vector<engine::Value> rows;
    for (const SeasonStanding& s : war.Store().Standings(season))
        if (static_cast<std::int64_t>(rows.size()) < kTopTeams)
            rows.push_back(List({engine::Value(s.regions), engine::Value(s.avatar), engine::Value(s.capacity),
                                 engine::Value(s.members), engine::Value(s.name), engine::Value(s.score),
                                 engine::Value(s.teamId)}));
    call.Reply().Set("TopTeams", List(std::move(rows)));
    engine::ValueDict time;
    time.Set("start", TerritoryCalendar::DateText(TerritoryCalendar::SeasonStart(season)));
    time.Set("to", TerritoryCalendar::DateText(TerritoryCalendar::SeasonEnd(season)));
    call.Reply().Set("time", Dict(std::move(time)));
}

void GetTerritoryLastSeasonRankInfo(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    TerritoryWar war(call.Server());
    war.Advance();
    war.Publish(&call.Reply());
    const std::int32_t season = std::max(1, war.SeasonId() - 1);
    engine::ValueDict review;
    review.Set("Rank", 0);
    review.Set("Score", 0);
    review.Set("Win", 0);
    review.Set("Lose", 0);
    review.Set("Draw", 0);
    for (const SeasonStanding& s : war.Store().Standings(season))
        if (s.teamId == mine.team.id) {
            review.Set("Rank", s.rank);
            review.Set("Score", s.score);
            review.Set("Win", s.wins);
            review.Set("Lose", s.losses);
            review.Set("Draw", s.draws);
        }
    review.Set("#start", TerritoryCalendar::DateText(TerritoryCalendar::SeasonStart(season)));
    review.Set("#to", TerritoryCalendar::DateText(TerritoryCalendar::SeasonEnd(season)));
    call.Reply().Set("#TBSeasonReview", Dict(std::move(review)));
}

/// [the client's highest log id, Monday 00:00 of its week]: the entries above that id of the
/// week, at most the page's 200; a week start earlier than last week's reads as last week's.
void SyncWarLog(GameCall& call) {
    const std::int64_t afterId = call.IntArg(0);
    const std::int64_t monday = call.IntArg(1);
    if (afterId < 0)
        Fail(GameCode::kDataError, "a log id is not negative");
    TerritoryWar war(call.Server());
    war.Advance();
    war.Publish(&call.Reply());
    const std::int64_t since = std::max(monday, TerritoryCalendar::Monday(war.Now()) - TerritoryCalendar::kWeek);
    std::vector<engine::Value> logs;
    for (const WarLogRow& entry : war.Store().LogsAfter(afterId, since, kLogLimit)) {
        engine::ValueDict log;
        log.Set("id", entry.id);
        log.Set("Content", entry.content);
        log.Set("CreateAt", entry.createdAt);
        logs.push_back(Dict(std::move(log)));
    }
    call.Reply().Set("WarLogs", List(std::move(logs)));
}

/// The war at every login: the calendar of the endpoint the server was first reached at, the
/// war brought up to now, and the territory season beside the league's.
void AtLogin(GameCall& call) {
    TerritoryStore store(call.Server().Database());
    if (store.Meta("region", -1) < 0) {
        const engine::ValueDict& login = call.DictArg(0);
        const engine::Value* region = login.Find("region");
        const bool china = region != nullptr && region->ToString() == "China";
        store.SetMeta("region", static_cast<std::int64_t>(china ? WarRegion::China : WarRegion::Global));
    }
    TeamCalls::Store(call);
    TerritoryWar war(call.Server());
    war.Advance();
    war.Publish(nullptr);
    AnswerSeason(call, war);
}

/// The war's part of a team record: its money, its regions, score and rank, and its reward of
/// the last ranked season.
void TeamRecord(TeamRecordView& view) {
    TerritoryWar war(view.server);
    const TerritoryTeam team = war.Store().Team(view.teamId);
    view.record.Set("Money", team.money);
    std::int32_t rank = 0;
    const auto ranking = Ranking(view.server, war);
    for (std::size_t i = 0; i < ranking.size(); ++i)
        if ((*ranking[i].AsList())[6].ToInt64() == view.teamId)
            rank = static_cast<std::int32_t>(i + 1);
    engine::ValueDict territory;
    territory.Set("TC", static_cast<std::int32_t>(war.Owned(view.teamId).size()));
    territory.Set("TTS", war.Score(view.teamId));
    territory.Set("TFS", team.fightScore);
    territory.Set("TR", rank);
    view.record.Set("Territory", Dict(std::move(territory)));
    if (const auto elite = view.store.Text(view.teamId, "EliteId"))
        view.record.Set("EliteId", std::atoi(elite->c_str()));
    if (view.own)
        if (const auto reward = view.store.Text(view.teamId, "TSRwd"))
            view.record.Set("TSRwd", *reward);
}

/// The caller's player, when the command's host is the one his client id was made with.
bool OwnHost(RealtimeCommand& command) {
    const auto player = ChatLinks::PlayerOf(command.clientId);
    const engine::Value* host = command.message.Find("host");
    if (!player || host == nullptr || !host->Is<std::string>() ||
        ChatLinks::ClientOf(command.server, *player) != command.clientId ||
        command.clientId.find("_" + host->Get<std::string>() + "_") == std::string::npos) {
        command.reply.Set("code", 403);
        command.reply.Set("msg", "not the player's host");
        return false;
    }
    return true;
}

void SubsTerritoryData(RealtimeCommand& command) {
    if (!OwnHost(command))
        return;
    TerritoryWar::Subscribe(command.server, command.clientId, command.message.At("host").ToString());
    command.reply.Set("_sn", TerritoryWar(command.server).Store().Meta("sn"));
}

void GetTerritoryData(RealtimeCommand& command) {
    if (!OwnHost(command))
        return;
    TerritoryWar war(command.server);
    command.reply.Set("_sn", war.Store().Meta("sn"));
    command.reply.Set("data", war.Rules().Usable() ? war.AllRows() : List({}));
}

const GameMethod kGetTerritoryInfo("GetTerritoryInfo", &GetTerritoryInfo);
const GameMethod kGetTerritoryTopTeams("LeaderboardLogic:GetTerritoryTopTeams", &GetTerritoryTopTeams);
const GameMethod kGetTerritoryHisRank("LeaderboardLogic:GetTerritoryHisRank", &GetTerritoryHisRank);
const GameMethod kGetTerritoryLastSeasonRankInfo("GetTerritoryLastSeasonRankInfo", &GetTerritoryLastSeasonRankInfo);
const GameMethod kSyncWarLog("TerritoryLogic:SyncWarLog", &SyncWarLog);
const LoginStep kAtLogin(60, &AtLogin);
const TeamRecordPart kTeamRecord(&TeamRecord);
const RealtimeCommandEntry kSubsTerritoryData("SubsTerritoryData", &SubsTerritoryData);
const RealtimeCommandEntry kGetTerritoryData("GetTerritoryData", &GetTerritoryData);
const RealtimeTickEntry kClock(&TerritoryWar::OnClock);

} // namespace
} // namespace Zarn::Services
