/*
 * Runs a season's knockout bracket out of the league store: it seats players and pilots, settles
 * rounds whose time has passed, decides series, opens later stages and gives out the final ranks.
 * CatchUp drives all of it and can be called again and again, because the steps look at what is
 * stored and skip what is done. A series is three round records that share a series number, and a
 * riser other than zero marks it as decided. Control runs from Seed through Settle and
 * CloseSeries, round by round, to OpenNextStages, and ends in Rank.
 */
#include "services/game/league/league_bracket.h"
#include "services/game/social/chat/chat_links.h"

#include "services/game/league/league_pilots.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kRounds = 3;
constexpr std::int32_t kWinsToRise = 2;
constexpr std::int32_t kStage824 = 824;
constexpr std::int32_t kStage422 = 422;
constexpr std::int32_t kStageFinal = 221;
constexpr std::int32_t kStageThird = 331;
// Group ids below this one belong to the group phase; AddSeries compares against it to choose the
// game mode.
constexpr std::int32_t kFinals824Slot = 4;
constexpr std::int32_t kFinals422Slot = 5;
constexpr std::int32_t kPilotPlane = 0;
// When two pilots meet, each flies the entry at his id modulo the table's size: id 6 gives index
// 2, "C03".
constexpr std::array<const char*, 4> kPilotPlanes = {"C01", "C02", "C03", "C04"};
constexpr std::int32_t kMaxBattleScore = 1200;
constexpr std::int32_t kRankedLadderEnd = 100;
constexpr std::int32_t kRoundStake = 1;
constexpr std::int32_t kRankOneStake = 2;
// Stakes on the season's winner are looked up under this number, where stakes on a series use the
// series' battle id.
constexpr std::int32_t kRankOneStakeId = 999;
constexpr std::int32_t kStakeLost = 1;
constexpr std::int32_t kStakeWon = 2;
constexpr std::int32_t kStakeVoid = 9;

/// The series' first series number of each stage, and how many it has.
struct StageSeries {
    std::int32_t first;
    std::int32_t count;
};
// The ranges must follow on without gaps or overlap, as a series number alone tells the stage: 0
// to 15, 16 to 23, 24 to 27, 28 and 29, then 30 and 31.
constexpr StageSeries kGroup824{0, 16};
constexpr StageSeries kGroup422{16, 8};
constexpr StageSeries kFinals824{24, 4};
constexpr StageSeries kFinals422{28, 2};
constexpr StageSeries kFinal{30, 1};
constexpr StageSeries kThird{31, 1};

// Undoes the numbering in AddSeries. Battle ids count rounds from 1, so one is taken off before
// dividing; without that the third round would fall into the next series. For series 5, round 3,
// the id is (season * kSeriesPerSeason + 5) * 3 + 3, which comes back as 5.
std::int32_t SeriesNo(const LeagueRecord& round) {
    return (round.battleId - 1) / kRounds % LeagueBracket::kSeriesPerSeason;
}

// A win counts towards the series only if the round ended as finished or quick finish and the side
// has a plane on record. Rounds put to kStateInvalid never count, even when they name a winner.
bool Counts(const LeagueRecord& round, std::int64_t side, const std::string& plane) {
    return (round.state == LeagueBracket::kStateFinished || round.state == LeagueBracket::kStateQuickFinish) &&
           side > 0 && round.winner == side && !plane.empty();
}

/// The series of the season by series number, each its rounds in order.
std::map<std::int32_t, std::vector<LeagueRecord>> SeriesOf(LeagueStore& store, std::int32_t season) {
    // The map sorts by series number, which callers rely on; inside a series the rounds keep the
    // order in which the store returned them.
    std::map<std::int32_t, std::vector<LeagueRecord>> series;
    for (LeagueRecord& round : store.Records(season))
        series[SeriesNo(round)].push_back(std::move(round));
    return series;
}

/// The risers of a stage's series in order; empty until every one of them is decided.
std::vector<std::int64_t> Risers(const std::map<std::int32_t, std::vector<LeagueRecord>>& series, StageSeries stage,
                                 bool losers = false) {
    // The result is either empty or has exactly stage.count entries, so callers need only test for
    // empty before indexing. Entry i belongs to series stage.first + i. With `losers` set it holds
    // the side that did not rise.
    std::vector<std::int64_t> risers;
    for (std::int32_t no = stage.first; no < stage.first + stage.count; ++no) {
        const auto found = series.find(no);
        // CloseSeries writes the riser to all rounds of a series, so looking at the first one is
        // enough.
        if (found == series.end() || found->second.empty() || found->second.front().riser == 0)
            return {};
        const LeagueRecord& round = found->second.front();
        risers.push_back(losers ? (round.riser == round.attacker ? round.defender : round.attacker) : round.riser);
    }
    return risers;
}

/// The group whose runner-up the winner of `group` meets in the finals: A and B, C and D.
std::int32_t NeighbourGroup(std::int32_t group) {
    return group ^ 1;
}

} // namespace

bool LeagueBracket::IsPilot(std::int64_t playerId) {
    return LeaguePilots::IsPilot(_server, playerId);
}

// Reads the seats back from the opening stage, attacker before defender in each series. The order
// is therefore that of the bracket and not of the ladder, and the list is empty while no records
// exist.
std::vector<std::int64_t> LeagueBracket::Seeded(const LeagueSeason& season) {
    std::vector<std::int64_t> seeded;
    for (const auto& [no, rounds] : SeriesOf(_store, season.id))
        if (no < kGroup824.first + kGroup824.count)
            for (const std::int64_t side : {rounds.front().attacker, rounds.front().defender})
                seeded.push_back(side);
    return seeded;
}

// Writes the three waiting rounds of one series. `pairing` counts from 0 within the group or
// finals stage, while `seriesNo` counts through the whole season and must stay below
// kSeriesPerSeason for SeriesNo to recover it. The side passed as attacker also wins an even
// series in CloseSeries.
void LeagueBracket::AddSeries(const LeagueSeason& season, std::int32_t seriesNo, std::int32_t groupId,
                              std::int32_t stageBase, std::int32_t pairing, std::int32_t battleDay,
                              std::int64_t attacker, std::int64_t defender) {
    for (std::int32_t round = 1; round <= kRounds; ++round) {
        LeagueRecord record;
        record.season = season.id;
        record.battleId = (season.id * kSeriesPerSeason + seriesNo) * kRounds + round;
        record.groupId = groupId;
        // The series' number in its stage counts from 1 (82412: round 2 of the first series of eight to four).
        record.stage = stageBase * 100 + (pairing + 1) * 10 + round;
        record.gameMode = groupId < kFinals824Slot ? kGroupMode : kFinalsMode;
        record.state = kStateWaiting;
        record.attacker = attacker;
        record.defender = defender;
        record.battleTime = LeagueSeason::ToUnix(season.RoundTime(battleDay, round));
        _store.PutRecord(record);
    }
}

void LeagueBracket::Seed(const LeagueSeason& season) {
    // Players who scored come first, best first; the pilots fill the seats that are left.
    std::vector<std::int64_t> seats;
    // The ladder is asked for more names than there are seats because pilots stand in it too and
    // are passed over in this first round of seating.
    for (const auto& [player, score] : _store.Ladder(season.id, kSeats * 4))
        if (!IsPilot(player) && static_cast<std::int32_t>(seats.size()) < kSeats)
            seats.push_back(player);
    for (const auto& [player, score] : _store.Ladder(season.id, kSeats * 4))
        if (IsPilot(player) && static_cast<std::int32_t>(seats.size()) < kSeats)
            seats.push_back(player);
    // Pilots already seated from the ladder are skipped here, so none gets two seats.
    for (const std::int64_t pilot : LeaguePilots::Ids(_server))
        if (static_cast<std::int32_t>(seats.size()) < kSeats &&
            std::find(seats.begin(), seats.end(), pilot) == seats.end())
            seats.push_back(pilot);
    // Seeds go round the groups in turn; in a group the best meets the eighth, the second the seventh.
    constexpr std::int32_t kPerGroup = kSeats / kGroups;
    // With eight to a group and four groups, group 0 opens with seats 0 and 28, then 4 and 24, 8
    // and 20, 12 and 16; group 1 has the same seats shifted by one.
    for (std::int32_t group = 0; group < kGroups; ++group)
        for (std::int32_t pairing = 0; pairing < kPerGroup / 2; ++pairing)
            AddSeries(season, kGroup824.first + group * 4 + pairing, group, kStage824, pairing, 0,
                      seats[static_cast<std::size_t>(pairing * kGroups + group)],
                      seats[static_cast<std::size_t>((kPerGroup - 1 - pairing) * kGroups + group)]);
}

// Decides a round that is still waiting once its time window has closed, and leaves any other
// untouched. Two pilots get a drawn result, a pilot beats a player by forfeit, and between two
// players the join list decides: exactly one name wins, while none or two make the round void. The
// caller's record is changed as well as the stored one, so CloseSeries sees the result straight
// away.
void LeagueBracket::Settle(const LeagueSeason& season, LeagueRecord& round, std::int64_t leagueNow) {
    if (round.state != kStateWaiting ||
        LeagueSeason::LeagueClock(round.battleTime) + LeagueSeason::kRoundWindow > leagueNow)
        return;
    const bool attackerPilot = IsPilot(round.attacker);
    const bool defenderPilot = IsPilot(round.defender);
    // Seeding with the battle id makes the draw repeatable: the same round yields the same winner
    // and scores. Adding or reordering draws below would change those results.
    std::mt19937 draw(static_cast<std::uint32_t>(round.battleId));
    if (attackerPilot && defenderPilot) {
        round.state = kStateFinished;
        round.winner = std::bernoulli_distribution(0.5)(draw) ? round.attacker : round.defender;
        round.attackerPlane = kPilotPlanes[static_cast<std::size_t>(round.attacker) % kPilotPlanes.size()];
        round.defenderPlane = kPilotPlanes[static_cast<std::size_t>(round.defender) % kPilotPlanes.size()];
        // The winner flew the higher score; a tie drawn goes to him by a point.
        std::uniform_int_distribution<std::int32_t> score(0, kMaxBattleScore);
        // The winner is drawn before the scores, so these are only sorted to fit him. Draws of 300
        // and 900 give him 900; draws of 640 and 640 give him 641 against 640.
        const std::int32_t one = score(draw);
        const std::int32_t two = score(draw);
        const std::int32_t high = std::max(one, two);
        const std::int32_t low = std::min(one, two);
        const bool attackerWon = round.winner == round.attacker;
        round.attackerScore = attackerWon ? (high == low ? high + 1 : high) : low;
        round.defenderScore = attackerWon ? low : (high == low ? high + 1 : high);
    } else if (attackerPilot || defenderPilot) {
        // A player who did not come to his round forfeits it to the pilot who did.
        round.state = kStateQuickFinish;
        // Still waiting at the end of the window is enough for the forfeit; the join list is not
        // asked. The plane is filled in next because Counts ignores a win without one.
        round.winner = attackerPilot ? round.attacker : round.defender;
        (attackerPilot ? round.attackerPlane : round.defenderPlane) = kPilotPlanes[kPilotPlane];
    } else if (const auto came = _store.JoinedPlayers(season.id, round.battleId); came.size() == 1) {
        // One of two players came: the other forfeits the round to him.
        round.state = kStateQuickFinish;
        round.winner = came.front();
    } else {
        // Neither player came: the round is void.
        round.state = kStateInvalid;
    }
    _store.PutRecord(round);
    // The join list has served its purpose once the result is stored, so it goes only after the
    // branches above have read it.
    _store.DropJoined(season.id, round.battleId);
    if (round.state == kStateQuickFinish)
        TellQuickFinish(round);
}

// Both players of a round settled without a fight hear of it, the one who waited in its prepare
// room and the one who stayed away, and the stage's page takes them on to the next round.
void LeagueBracket::TellQuickFinish(const LeagueRecord& round) {
    engine::ValueDict battle;
    battle.Set("Group", round.groupId);
    battle.Set("Stage", round.stage);
    battle.Set("Winner", static_cast<std::int32_t>(round.winner));
    engine::ValueDict data;
    data.Set("Battle", engine::Value(std::make_shared<engine::ValueDict>(std::move(battle))));
    data.Set("GameMode", round.gameMode == kFinalsMode ? "League_Final" : "League_Group");
    data.Set("ChampionsLeagueBattleId", round.battleId);
    // Both pushes share this one data dictionary, while the outer message is built anew for each
    // side because it is moved away.
    const auto shared = std::make_shared<engine::ValueDict>(std::move(data));
    for (const std::int64_t side : {round.attacker, round.defender}) {
        if (side == 0 || IsPilot(side))
            continue;
        engine::ValueDict push;
        push.Set("cmd", "QuickFinish_CL");
        push.Set("data", engine::Value(shared));
        ChatLinks::PushToPlayer(_server, side, std::move(push));
    }
}

// Decides a series as soon as one side has two counted wins, or when all its rounds are over, then
// stores the riser and settles the stakes. A series that already has a riser is left alone, so
// repeated calls change nothing.
void LeagueBracket::CloseSeries(const LeagueSeason& season, std::vector<LeagueRecord>& series) {
    if (series.empty() || series.front().riser != 0)
        return;
    std::int32_t attackerWins = 0;
    std::int32_t defenderWins = 0;
    bool allOver = true;
    for (const LeagueRecord& round : series) {
        attackerWins += Counts(round, round.attacker, round.attackerPlane) ? 1 : 0;
        defenderWins += Counts(round, round.defender, round.defenderPlane) ? 1 : 0;
        allOver = allOver && round.Finished();
    }
    const LeagueRecord& first = series.front();
    std::int64_t riser = 0;
    // At 2:0 the series ends here with its third round still open. With no side at two, it waits
    // for all rounds; a lone win then suffices, and 1:1 with a void round goes to the attacker,
    // just as 0:0 does.
    if (attackerWins >= kWinsToRise || defenderWins >= kWinsToRise)
        riser = attackerWins > defenderWins ? first.attacker : first.defender;
    else if (allOver)
        riser = defenderWins > attackerWins ? first.defender : first.attacker; // a void series keeps the seed
    if (riser == 0)
        return;
    // Only a series without any counted win voids its stakes. At 1:1 the attacker rises and stakes
    // on him win.
    const bool voidSeries = attackerWins == 0 && defenderWins == 0;
    for (LeagueRecord& round : series) {
        round.riser = riser;
        if (!round.Finished()) {
            // The round that is no longer needed: it stands for the series, so it names its winner.
            round.state = kStateInvalid;
            round.winner = riser;
        }
        _store.PutRecord(round);
    }
    // Only stakes without a result are touched, so one settled earlier keeps its outcome.
    for (const LeagueStake& stake : _store.StakesOn(season.id, first.SeriesBattleId()))
        if (stake.type == kRoundStake && stake.result == 0)
            _store.SetStakeResult(stake.id, voidSeries                   ? kStakeVoid
                                            : stake.stakePlayer == riser ? kStakeWon
                                                                         : kStakeLost);
}

// Opens a stage when the one before is fully decided and its own first series does not exist yet.
// All checks use the series read at the start, so one call opens at most one new step of the
// bracket; CatchUp calls again for the next.
void LeagueBracket::OpenNextStages(const LeagueSeason& season) {
    const auto series = SeriesOf(_store, season.id);
    const auto opened = [&](StageSeries stage) { return series.contains(stage.first); };
    // Neighbouring series of a group feed one new series: group 2, pairing 1 becomes series 21,
    // between the risers of series 10 and 11.
    if (const auto risers = Risers(series, kGroup824); !risers.empty() && !opened(kGroup422))
        for (std::int32_t group = 0; group < kGroups; ++group)
            for (std::int32_t pairing = 0; pairing < 2; ++pairing)
                AddSeries(season, kGroup422.first + group * 2 + pairing, group, kStage422, pairing, 1,
                          risers[static_cast<std::size_t>(group * 4 + pairing * 2)],
                          risers[static_cast<std::size_t>(group * 4 + pairing * 2 + 1)]);
    // The two out of each group meet those of its neighbour in the finals' first day, as the finals'
    // board draws them: A1 against B2, B1 against A2, C1 against D2, D1 against C2.
    if (const auto risers = Risers(series, kGroup422); !risers.empty() && !opened(kFinals824))
        for (std::int32_t pairing = 0; pairing < 4; ++pairing)
            AddSeries(season, kFinals824.first + pairing, kFinals824Slot, kStage824, pairing, 2,
                      risers[static_cast<std::size_t>(pairing * 2)],
                      risers[static_cast<std::size_t>(NeighbourGroup(pairing) * 2 + 1)]);
    if (const auto risers = Risers(series, kFinals824); !risers.empty() && !opened(kFinals422))
        for (std::int32_t pairing = 0; pairing < 2; ++pairing)
            AddSeries(season, kFinals422.first + pairing, kFinals422Slot, kStage422, pairing, 3,
                      risers[static_cast<std::size_t>(pairing * 2)], risers[static_cast<std::size_t>(pairing * 2 + 1)]);
    // The final and the match for third place are created together, so checking for the final
    // covers both.
    if (const auto risers = Risers(series, kFinals422); !risers.empty() && !opened(kFinal)) {
        const auto losers = Risers(series, kFinals422, true);
        AddSeries(season, kFinal.first, kChampionshipsSlot, kStageFinal, 0, 4, risers[0], risers[1]);
        AddSeries(season, kThird.first, kThirdMatchSlot, kStageThird, 0, 4, losers[0], losers[1]);
    }
}

// Gives out the ranks once the final and the third place match are decided. Stored results mean it
// has been done, which keeps honours and pushes from going out twice.
void LeagueBracket::Rank(const LeagueSeason& season) {
    const auto series = SeriesOf(_store, season.id);
    const auto final = Risers(series, kFinal);
    const auto third = Risers(series, kThird);
    if (final.empty() || third.empty() || !_store.Results(season.id).empty())
        return;
    std::map<std::int64_t, std::int32_t> ranks;
    // Losers of a stage share one rank, such as 8 for the four beaten in the finals' first stage.
    // As emplace keeps the first rank a player gets, the calls must run from best to worst.
    const auto place = [&](StageSeries stage, std::int32_t rank) {
        for (const std::int64_t player : Risers(series, stage, true))
            ranks.emplace(player, rank);
    };
    ranks.emplace(final[0], 1);
    place(kFinal, 2);
    ranks.emplace(third[0], 3);
    place(kThird, 4);
    place(kFinals824, 8);
    place(kGroup422, 16);
    place(kGroup824, 32);
    // Players outside the bracket follow by ladder place, but never ahead of a seated one. With 32
    // seats, ladder place 41 stays 41, while an unseated player at place 10 gets 33. Seated
    // players already have a rank and keep it.
    const auto ladder = _store.Ladder(season.id, kRankedLadderEnd);
    for (std::size_t i = 0; i < ladder.size(); ++i)
        ranks.emplace(ladder[i].first, std::max(kSeats + 1, static_cast<std::int32_t>(i + 1)));
    for (const auto& [player, rank] : ranks) {
        if (IsPilot(player))
            continue;
        _store.SetResult(season.id, player, rank, 1);
        RecordHonour(season, player, rank);
        // A player on line hears at once that his season's reward waits.
        engine::ValueDict push;
        push.Set("cmd", "OnChampionsRewardCanReceive");
        push.Set("seasonRank", rank);
        ChatLinks::PushToPlayer(_server, player, std::move(push));
    }
    // Stakes on the season's winner are settled against the riser of the final, again only where
    // no result is set.
    for (const LeagueStake& stake : _store.StakesOn(season.id, kRankOneStakeId))
        if (stake.type == kRankOneStake && stake.result == 0)
            _store.SetStakeResult(stake.id, stake.stakePlayer == final[0] ? kStakeWon : kStakeLost);
}

// A season's placing joins the pilot's honours: the finals' places, else how far he came in his group.
void LeagueBracket::RecordHonour(const LeagueSeason& season, std::int64_t player, std::int32_t rank) {
    struct Honour {
        std::int32_t rank;
        const char* stage;
        std::int32_t placing;
    };
    // Keyed by the exact ranks Rank gives to bracket places. A rank from the ladder, 33 or more,
    // matches nothing and leaves no honour.
    constexpr Honour kHonours[] = {{1, "fsc", 5}, {2, "fsc", 6}, {3, "fsc", 7}, {4, "fsc", 4},
                                   {8, "fsc", 3}, {16, "gc", 2}, {32, "gc", 1}};
    const auto honour =
        std::find_if(std::begin(kHonours), std::end(kHonours), [rank](const Honour& h) { return h.rank == rank; });
    if (honour == std::end(kHonours))
        return;
    const auto text = _server.Database().Text(
        "SELECT json_extract(profile, '$.ChampionsLeaguehHonour') FROM players WHERE player_id = ?1", {player});
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto held = parsed ? parsed->AsDict() : nullptr;
    // Existing honours are extended; a missing or unreadable value starts an empty dictionary
    // instead.
    auto honours = held ? held : std::make_shared<engine::ValueDict>();
    auto placing = std::make_shared<engine::ValueDict>();
    // One second before the season's end, so the time still falls within the season.
    placing->Set("gt", LeagueSeason::ToUnix(season.End()) - 1);
    placing->Set("rk", honour->placing);
    auto stages = std::make_shared<engine::ValueDict>();
    stages->Set(honour->stage, engine::Value(placing));
    // The key is the season, so writing the same season again replaces its entry and leaves other
    // seasons as they were.
    honours->Set("s" + std::to_string(season.id), engine::Value(stages));
    // The path must match the one read above, spelling included. SQLite's json_set stores a bound
    // text as a JSON string, and json_extract hands that text back unquoted, which is why the
    // value is parsed after reading.
    _server.Database().Execute(
        "UPDATE players SET profile = json_set(profile, '$.ChampionsLeaguehHonour', ?1) WHERE player_id = ?2",
        {engine::Json::Write(engine::Value(honours)), player});
}

// Brings the season up to `leagueNow`, however long ago the last call was. Before the start it
// does nothing, during qualifying it only sees to the pilots' scores, and afterwards it plays the
// bracket forward as far as time allows.
void LeagueBracket::CatchUp(const LeagueSeason& season, std::int64_t leagueNow) {
    if (leagueNow < season.start)
        return;
    // The first pilot's score stands for all of them, sparing a check of each on later calls.
    // Inside, only pilots without a score get one, so nobody is credited twice.
    if (_store.Ladder(season.id, 1).empty() || _store.Score(season.id, LeaguePilots::Ids(_server).front()) == 0) {
        const auto pilots = LeaguePilots::Ids(_server);
        for (std::size_t i = 0; i < pilots.size(); ++i)
            if (_store.Score(season.id, pilots[i]) == 0)
                _store.AddScore(season.id, pilots[i], LeaguePilots::SeasonScore(season.id, i));
    }
    if (leagueNow < season.QualifyingEnd())
        return;
    // Seeding waits for the end of qualifying, when the ladder is read for the seats, and happens
    // only while the season has no records.
    if (_store.Records(season.id).empty())
        Seed(season);
    // Each pass may open a stage whose rounds are due as well.
    for (std::size_t before = 0, after = 1; before != after;) {
        before = _store.Records(season.id).size();
        for (auto& [no, rounds] : SeriesOf(_store, season.id)) {
            // A series decided in two rounds leaves its third unflown.
            for (LeagueRecord& round : rounds) {
                if (rounds.front().riser != 0)
                    break;
                Settle(season, round, leagueNow);
                // Closing after each round, not after all three, lets the check above stop a 2:0
                // series before its third round is settled. It also picks up rounds that already
                // had a result when they were read.
                CloseSeries(season, rounds);
            }
        }
        OpenNextStages(season);
        after = _store.Records(season.id).size();
    }
    // Runs on every call but returns early until both last matches have a riser.
    Rank(season);
}

} // namespace Zarn::Services
