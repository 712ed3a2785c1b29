/*
 * Brings the bracket up to the clock for a request, builds the league part of the reply, and
 * guards and counts qualifying battles. CatchUp has to run before Answer, because settling rounds
 * can change the ranks, stakes and results that Answer reads from the same store. RequireChallenge
 * refuses by throwing, and RecordQualifying applies it again when the battle is counted;
 * CountQualifying turns such a refusal into a score of 0. Seasons and windows are reckoned on the
 * league clock, while the records' battle times are Unix seconds.
 */
#include "services/game/league/league_calls.h"

#include "services/game/game_call.h"
#include "services/game/league/league_bracket.h"
#include "services/server_context.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/rpc_code.h"

namespace Zarn::Services {
namespace {

std::shared_ptr<engine::ValueDict> Dict(std::initializer_list<std::pair<const char*, engine::Value>> entries) {
    auto dict = std::make_shared<engine::ValueDict>();
    for (const auto& [key, value] : entries)
        dict->Set(key, value);
    return dict;
}

/// A round whose room runs.
constexpr std::int32_t kRoundInBattle = 6;

/// The day's counters, reset when the league day has turned.
LeagueDaily Today(LeagueStore& store, const LeagueSeason& season, std::int64_t playerId, std::int64_t leagueNow) {
    return store.Daily(season.id, playerId, LeagueSeason::DayOf(leagueNow));
}

} // namespace

LeagueSeason LeagueCalls::CatchUp(ServerContext& server, LeagueStore& store) {
    const std::int64_t now = LeagueSeason::LeagueClock(server.Clock().NowSeconds());
    const LeagueSeason season = LeagueSeason::At(now);
    // The bracket moves only with the clock and the cup's own records: at the same second, with
    // nothing written since it was last found with nothing to do, it has nothing to do again.
    if (store.CaughtUp(now))
        return season;
    const std::uint64_t writes = store.Writes();
    LeagueBracket bracket(server, store);
    // The previous season goes first: if no request came between its last battles and the turn of
    // the season, its rounds and ranking are still open. Only the one season directly before is
    // revisited, and season 1 has none.
    if (season.id > 1)
        bracket.CatchUp(LeagueSeason::ById(season.id - 1), now);
    bracket.CatchUp(season, now);
    // Only a catch-up that wrote nothing, in a request that has written nothing yet, stands for
    // what is committed: a request undone later would otherwise leave its work marked as done.
    if (store.Writes() == writes && !server.Database().Db().WritePending())
        store.SetCaughtUp(now);
    return season;
}

engine::Value LeagueCalls::Stakes(LeagueStore& store, const LeagueSeason& season, std::int64_t playerId) {
    auto infos = std::make_shared<engine::ValueList>();
    // A champion stake is stored with the server's own slot number as its group; it is translated
    // to the client's number only here, on the way out. Code that reads stakes from the store must
    // compare with kChampionshipsSlot.
    for (const LeagueStake& stake : store.Stakes(season.id, playerId))
        infos->Add(engine::Value(Dict({{"id", stake.id},
                                       {"StakeId", stake.stakeId},
                                       {"StakePlayerId", stake.stakePlayer},
                                       {"StakeType", stake.type},
                                       {"StakeGold", stake.gold},
                                       {"StakeMultiple", stake.multiple},
                                       {"GroupId", stake.groupId == LeagueBracket::kChampionshipsSlot
                                                       ? ChampionsLeagueProfile::kChampionshipsWireGroup
                                                       : stake.groupId},
                                       {"Stage", stake.stage},
                                       {"StakeResult", stake.result},
                                       {"RcvState", stake.received}})));
    // Each series' two sides go in one count object; a candidate in one of his own.
    std::map<std::int32_t, std::vector<std::pair<std::int64_t, std::int32_t>>> sides;
    // Rows are gathered by key and then taken two at a time in the order the store gave them. With
    // an odd number of players under a key, the last object carries 0 as its second player and
    // count.
    for (const auto& [key, player, count] : store.StakeCounts(season.id))
        sides[key].emplace_back(player, count);
    auto counts = std::make_shared<engine::ValueList>();
    for (const auto& [key, players] : sides)
        for (std::size_t i = 0; i < players.size(); i += 2)
            counts->Add(engine::Value(Dict({{"BattleId", key},
                                            {"Player01Id", players[i].first},
                                            {"Player01IdCnt", players[i].second},
                                            {"Player02Id", i + 1 < players.size() ? players[i + 1].first : 0},
                                            {"Player02IdCnt", i + 1 < players.size() ? players[i + 1].second : 0}})));
    return engine::Value(
        Dict({{"ChampionsStakeInfos", engine::Value(infos)}, {"ChampionsStakeCnts", engine::Value(counts)}}));
}

void LeagueCalls::Answer(GameCall& call, LeagueStore& store, const LeagueSeason& season) {
    const std::int64_t playerId = call.Player().playerId;
    const std::int64_t now = LeagueSeason::LeagueClock(call.Server().Clock().NowSeconds());
    // The rank of the latest ranked season stands until its reward is collected.
    auto result = store.Result(season.id, playerId);
    // A season has a result only once it is ranked, so until then the previous season's rank is
    // shown. ReceiveSeasonRwd looks in the same order; the two must change together, or the client
    // would show one season's reward and collect another's.
    if (!result && season.id > 1)
        result = store.Result(season.id - 1, playerId);
    call.Reply().Set("ChampionsLeagueSeason", engine::Value(Dict({{"Score", store.Score(season.id, playerId)},
                                                                  {"Rank", store.LadderRank(season.id, playerId)},
                                                                  {"SeasonRank", result ? result->first : 0},
                                                                  {"RecvState", result ? result->second : 0}})));
    const LeagueDaily today = Today(store, season, playerId, now);
    call.Reply().Set(
        "ChampionsLeagueDaily",
        engine::Value(Dict({{"WinCnt", today.wins}, {"LoseCnt", today.losses}, {"BattleIndex", today.battleIndex}})));
    call.Reply().Set("ChampionsStake", Stakes(store, season, playerId));
    // Every series is scheduled in the first daily window, so every player's slot is that one.
    call.Reply().Set("ChampionsBattleTimeIndex", 0);
}

void LeagueCalls::RequireChallenge(ServerContext& server, LeagueStore& store, std::int64_t playerId) {
    const std::int64_t now = LeagueSeason::LeagueClock(server.Clock().NowSeconds());
    const LeagueSeason season = LeagueSeason::At(now);
    if (!season.InQualifying(now))
        Fail(LeagueCode::WrongStage, "the qualifying stage is over");
    // A window of 0 means that nothing is open now (a Sunday, or the last minute before noon or
    // midnight), whereas a battleIndex of 0 means that the player has no counted battle yet today
    // and may use either window.
    const std::int32_t window = season.OpenWindow(now);
    const LeagueDaily today = Today(store, season, playerId, now);
    // Once a player has fought in one window of the day, only that window stays open to him.
    if (window == 0 || (today.battleIndex != 0 && today.battleIndex != window))
        Fail(LeagueCode::OutsideWindow, "no qualifying window is open");
    if (today.losses > ChampionsLeagueProfile::kMaxDailyLosses)
        Fail(LeagueCode::DailyLimit, "the day's losses are used up");
}

std::int32_t LeagueCalls::RecordQualifying(ServerContext& server, LeagueStore& store, std::int64_t playerId,
                                           bool isWin) {
    // The conditions are checked at the moment of counting, not when the battle began, so a battle
    // started at 11:58 and reported at 11:59:30 is refused. The check precedes the writes, so a
    // refusal leaves counters and score untouched.
    RequireChallenge(server, store, playerId);
    const std::int64_t now = LeagueSeason::LeagueClock(server.Clock().NowSeconds());
    const LeagueSeason season = LeagueSeason::At(now);
    LeagueDaily today = Today(store, season, playerId, now);
    // This ties the player to the window for the rest of the day: after a battle counted at 10:00
    // the index is 1, and at 13:00 RequireChallenge finds window 2 and refuses.
    today.battleIndex = season.OpenWindow(now);
    std::int32_t score = 0;
    if (isWin) {
        // The win is priced on the counters as they stood before it, so the day's first win is
        // asked for with 0 wins. Incrementing first would shift the whole scale by one.
        score = ChampionsLeagueProfile::ScoreOfWin(today.wins, today.losses);
        ++today.wins;
    } else {
        ++today.losses;
    }
    store.SetDaily(season.id, playerId, LeagueSeason::DayOf(now), today);
    store.AddScore(season.id, playerId, score);
    return score;
}

std::int32_t LeagueCalls::FlownRound(ServerContext& server, std::int64_t playerId) {
    LeagueStore store(server.Database());
    // Kept in Unix seconds because it is compared with the records' battleTime below; only the
    // season lookup needs the league clock.
    const std::int64_t now = server.Clock().NowSeconds();
    const LeagueSeason season = LeagueSeason::At(LeagueSeason::LeagueClock(now));
    std::int32_t battleId = 0;
    std::int64_t latest = 0;
    // The previous season is searched too, so that a player who has flown nothing in the new
    // season still gets his last round of the old one.
    for (const std::int32_t id : {season.id - 1, season.id}) {
        if (id < 1)
            continue;
        for (const LeagueRecord& round : store.Records(id)) {
            // Waiting rounds, rounds settled by quick finish and invalid ones do not count as
            // flown. Among equal battle times the later record in store order wins, because the
            // comparison below is `>=`.
            const bool flown = round.state == kRoundInBattle || round.state == LeagueBracket::kStateFinished;
            if (flown && (round.attacker == playerId || round.defender == playerId) && round.battleTime <= now &&
                round.battleTime >= latest) {
                latest = round.battleTime;
                battleId = round.battleId;
            }
        }
    }
    return battleId;
}

std::int32_t LeagueCalls::CountQualifying(GameCall& call, bool isWin) {
    LeagueStore store(call.Server().Database());
    CatchUp(call.Server(), store);
    // The battle has already been flown, so a refusal must not fail the caller's whole request.
    // Only the counting is covered: a failure thrown by CatchUp above still reaches the caller.
    try {
        return RecordQualifying(call.Server(), store, call.Player().playerId, isWin);
    } catch (const GameFailure& failure) {
        engine::Log::Info("champions cup: a qualifying battle not counted: " + failure.message);
        return 0;
    }
}

} // namespace Zarn::Services
