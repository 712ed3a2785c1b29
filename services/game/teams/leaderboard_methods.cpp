// The top teams of the league season and the team season reward. A season is half a month at
// the server's zone (from the 1st and from the 16th); when one has ended, the first call after
// it ranks the teams by their members' medals and gives each member of the top 100 his reward,
// which he claims once.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"
#include "services/store/server_database.h"

#include "engine/base/date_time.h"
#include "engine/base/value_list.h"
#include "engine/storage/database.h"
#include "engine/storage/statement.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoSeasonReward = -50151;
constexpr std::size_t kTopTeams = 100;
/// Diamonds for each member of the teams placed 1, 2, 3 and 4 to 100.
constexpr std::array<std::int32_t, 4> kRewards{3000, 1600, 1000, 400};

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS team_seasons (
    name TEXT PRIMARY KEY,
    value INTEGER NOT NULL
);
)sql";

struct Season {
    engine::DateTime start;
    engine::DateTime end;
};

std::int64_t ZoneOffset() {
    return static_cast<std::int64_t>(CfgDataCollection::GetAppCfgData()->ServerTimezoneOffsetSeconds());
}

/// The half-month running at that Unix time, in the server's zone.
Season SeasonAt(std::int64_t now) {
    const engine::DateTime local = engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(now + ZoneOffset()));
    if (local.Day() < 16)
        return {engine::DateTime(local.Year(), local.Month(), 1), engine::DateTime(local.Year(), local.Month(), 16)};
    return {engine::DateTime(local.Year(), local.Month(), 16),
            engine::DateTime(local.Year(), local.Month(), 1).AddMonths(1)};
}

std::int64_t UnixOf(const engine::DateTime& local) {
    return static_cast<std::int64_t>(local.ToUnixSeconds()) - ZoneOffset();
}

/// The teams in their order on the board, each as the nine values the client reads.
std::vector<engine::Value> Ranked(ServerContext& server, TeamStore& store) {
    std::vector<engine::Value> teams;
    for (const std::int64_t id : store.AllTeams(100000))
        if (const auto team = store.Find(id))
            teams.push_back(TeamCalls::Summary(server, store, *team));
    // More points first; between equals, the older team.
    std::sort(teams.begin(), teams.end(), [](const engine::Value& a, const engine::Value& b) {
        const engine::ValueList& x = *a.AsList();
        const engine::ValueList& y = *b.AsList();
        if (x[0].ToInt32() != y[0].ToInt32())
            return x[0].ToInt32() > y[0].ToInt32();
        return x[4].ToInt64() < y[4].ToInt64();
    });
    return teams;
}

/// Gives the rewards of the season that ended before the one running now, once. A new server
/// starts counting from the season it was started in.
void SettleSeasons(GameCall& call, TeamStore& store) {
    ServerDatabase& db = call.Server().Database();
    db.Db().ExecuteScript(kSchema);
    const std::int64_t running = UnixOf(SeasonAt(call.Server().Clock().NowSeconds()).start);
    engine::Statement row = db.Query("SELECT value FROM team_seasons WHERE name = 'settled'");
    const bool known = row.Step();
    const std::int64_t settled = known ? row.ColumnInt64(0) : running;
    if (!known)
        db.Execute("INSERT INTO team_seasons (name, value) VALUES ('settled', ?)", {running});
    if (settled >= running)
        return;
    const std::vector<engine::Value> ranked = Ranked(call.Server(), store);
    for (std::size_t place = 0; place < std::min(ranked.size(), kTopTeams); ++place) {
        const std::int64_t teamId = (*ranked[place].AsList())[4].ToInt64();
        const std::int32_t diamonds = kRewards[std::min<std::size_t>(place, kRewards.size() - 1)];
        for (const MemberRow& member : store.Members(teamId))
            store.SetReward(teamId, member.playerId, diamonds);
    }
    db.Execute("UPDATE team_seasons SET value = ? WHERE name = 'settled'", {running});
}

/// The running season as the client's season profile reads it.
void AnswerSeason(GameCall& call) {
    const Season season = SeasonAt(call.Server().Clock().NowSeconds());
    auto common = std::make_shared<engine::ValueDict>();
    common->Set("start", season.start.ToString("yyyy-MM-dd HH:mm:ss"));
    common->Set("to", season.end.ToString("yyyy-MM-dd HH:mm:ss"));
    auto info = std::make_shared<engine::ValueDict>();
    info->Set("common", engine::Value(common));
    call.Reply().Set("SeasonInfo", engine::Value(info));
}

void GetTopTeamsLeaderboard(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    SettleSeasons(call, store);
    std::vector<engine::Value> ranked = Ranked(call.Server(), store);
    if (ranked.size() > kTopTeams)
        ranked.resize(kTopTeams);
    call.Reply().Set("TopTeams", engine::Value(std::make_shared<engine::ValueList>(std::move(ranked))));
    AnswerSeason(call);
}

void ReceiveTeamSeasonReward(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    SettleSeasons(call, store);
    const MyTeam mine = TeamCalls::Mine(call, store);
    if (mine.me.reward <= 0)
        Fail(kNoSeasonReward, "no team season reward waits");
    store.SetReward(mine.team.id, call.Player().playerId, 0);
    ServerWallet(call).Add(ResCost("diamond", mine.me.reward));
    call.Reply().Set("RewardCount", mine.me.reward);
    TeamCalls::Answer(call, store);
}

/// The login settles an ended season before the team is answered, and tells the season.
void SettleAtLogin(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    SettleSeasons(call, store);
    AnswerSeason(call);
}

const GameMethod kGetTopTeamsLeaderboard("LeaderboardLogic:GetTopTeamsLeaderboard", &GetTopTeamsLeaderboard);
const GameMethod kReceiveTeamSeasonReward("TeamLogic:ReceiveTeamSeasonReward", &ReceiveTeamSeasonReward);
const LoginStep kSettleAtLogin(55, &SettleAtLogin);

} // namespace
} // namespace Zarn::Services
