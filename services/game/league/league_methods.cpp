// The "ChampionsLeagueLogic:" methods: the caller's league state, stakes and their rewards, the
// ladder, the hall of fame, battle records, the season reward and the honour wall.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/league/league_bracket.h"
#include "services/game/league/league_calls.h"
#include "services/game/login_steps.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/data/champions_league_rank_rwd_cfg_data.h"
#include "game/net/rpc_code.h"

#include <algorithm>
#include <set>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kRoundStake = static_cast<std::int32_t>(ChampionsLeagueStakeType::RoundStake);
constexpr std::int32_t kRankOneStake = static_cast<std::int32_t>(ChampionsLeagueStakeType::RankOneStake);
constexpr std::int32_t kStakeWon = static_cast<std::int32_t>(ChampionsLeagueStakeResultType::StakeResult_WinResult);
constexpr std::int32_t kStakeVoid =
    static_cast<std::int32_t>(ChampionsLeagueStakeResultType::StakeResult_InvalidResult);
// States of a season result. Answer sends 0 as RecvState when there is no result at all, so
// neither constant may become 0.
constexpr std::int32_t kRewardWaiting = 1;
constexpr std::int32_t kRewardCollected = 2;
constexpr std::int32_t kLadderShown = 100;
// Counts the seasons looked back on, not the rows sent: seasons without a decided podium use up a
// place.
constexpr std::int32_t kHistoryShown = 20;
constexpr std::size_t kMaxWall = 3;
constexpr std::size_t kMaxRecordsAsked = 9;
constexpr const char* kHonourKey = "ChampionsLeaguehRwd";
// Pause after the start of the last group round before champion stakes reopen; see Candidates.
constexpr std::int64_t kGroupSettleSeconds = 300;

// An unknown player, unreadable JSON and JSON that is not an object all give an empty dictionary,
// so callers need no error path and rely on the fallbacks of Member.
engine::ValueDict ProfileOf(ServerContext& server, std::int64_t playerId) {
    const auto text = server.Database().Text("SELECT profile FROM players WHERE player_id = ?1", {playerId});
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto profile = parsed ? parsed->AsDict() : nullptr;
    return profile ? *profile : engine::ValueDict();
}

engine::Value Member(const engine::ValueDict& dict, const char* key, engine::Value fallback) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? *value : fallback;
}

// What a league method works with. Constructing it runs the catch-up, which may write to the
// store, so a handler sees rounds, stakes and results already settled up to the clock. The order
// of the fields matters: members are initialised in order of declaration, and `season` is computed
// with `store`, which must therefore stand before it.
struct Caller {
    GameCall& call;
    LeagueStore store;
    LeagueSeason season;
    std::int64_t now;

    explicit Caller(GameCall& c)
        : call(c), store(c.Server().Database()), season(LeagueCalls::CatchUp(c.Server(), store)),
          now(LeagueSeason::LeagueClock(c.Server().Clock().NowSeconds())) {}
    std::int64_t Id() { return call.Player().playerId; }
    void Answer() { LeagueCalls::Answer(call, store, season); }
};

// The amounts on offer are a comma-separated list in the configuration. A piece that does not
// convert to a number yields an empty optional, which equals no amount, so it is passed over.
bool OnOffer(std::int32_t gold) {
    for (const std::string& piece :
         DataUtil::ParseStringList(CfgDataCollection::GetMiscCfgData()->ChampionsStakeGlods(), ','))
        if (engine::Value(piece).TryToInt32() == gold)
            return true;
    return false;
}

/// The players still in the running, and the champion stake's multiple, at that time; none once
/// staking on the champion has closed.
std::pair<std::vector<std::int64_t>, double> Candidates(ServerContext& server, LeagueStore& store,
                                                        const LeagueSeason& season, std::int64_t now) {
    LeagueBracket bracket(server, store);
    const std::vector<std::int64_t> seeded = bracket.Seeded(season);
    if (seeded.empty())
        return {{}, 0.0};
    // Whoever lost a decided series is out: a riser of 0 means undecided, and otherwise the side
    // that is not the riser is dropped. A set is used since several rounds may name the same
    // loser.
    std::set<std::int64_t> out;
    for (const LeagueRecord& round : store.Records(season.id))
        if (round.riser != 0)
            out.insert(round.riser == round.attacker ? round.defender : round.attacker);
    std::vector<std::int64_t> running;
    std::copy_if(seeded.begin(), seeded.end(), std::back_inserter(running),
                 [&](std::int64_t player) { return !out.contains(player); });
    // The multiple depends on when the stake is placed. Scale 1 holds until Monday 08:00 of the
    // second week and scale 2 until Tuesday 08:00. Staking then pauses while Tuesday's rounds are
    // flown and settled, and scale 3 runs from just after 08:45 (08:40 plus 300 seconds) up to and
    // including Thursday 08:00. After that the empty list closes it for the season.
    if (now < season.RoundTime(0, 1))
        return {running, ChampionsLeagueCfgData::StakeScale_1};
    if (now < season.RoundTime(1, 1))
        return {running, ChampionsLeagueCfgData::StakeScale_2};
    if (now > season.RoundTime(1, 3) + kGroupSettleSeconds && now <= season.RoundTime(2, 1))
        return {running, ChampionsLeagueCfgData::StakeScale_3};
    return {{}, 0.0};
}

void Stake(GameCall& call) {
    const std::int32_t stakeId = call.Int32Arg(0);
    const std::int64_t stakePlayer = call.IntArg(1);
    const std::int32_t type = call.Int32Arg(2);
    const std::int32_t gold = call.Int32Arg(3);
    Caller league(call);
    // The group stage starts at the very second the qualifying week ends, so QualifyingEnd serves
    // as the opening time.
    if (league.now < league.season.QualifyingEnd())
        Fail(LeagueCode::WrongStage, "stakes open with the group stage");
    if (!OnOffer(gold))
        Fail(LeagueCode::BadAmount, "not an amount on offer");
    LeagueStake stake;
    stake.season = league.season.id;
    stake.playerId = league.Id();
    stake.stakeId = stakeId;
    stake.stakePlayer = stakePlayer;
    stake.type = type;
    stake.gold = gold;
    const auto held = league.store.Stakes(league.season.id, league.Id());
    if (type == kRoundStake) {
        const auto last = league.store.Record(league.season.id, stakeId);
        // A series is named by the id of its third round. Player 0 is refused explicitly, because
        // otherwise it would match a side of the record that is itself 0.
        if (!last || last->Round() != 3 || stakePlayer == 0 ||
            (stakePlayer != last->attacker && stakePlayer != last->defender))
            Fail(LeagueCode::NoSuchSeries, "no such series or side");
        // A pilot who stakes against himself could win it by not turning up.
        if (league.Id() == last->attacker || league.Id() == last->defender)
            Fail(LeagueCode::OwnSeries, "a stake on one's own series");
        // A series takes stakes until its first round begins.
        const auto first = league.store.Record(league.season.id, stakeId - 2);
        // The first round's id lies two below the third's: 1593 leads to 1591. Its battleTime is
        // in Unix seconds and must be moved to the league clock before it is compared with `now`;
        // at the exact starting second the series is already closed.
        if (!first || last->riser != 0 || first->state != LeagueBracket::kStateWaiting ||
            LeagueSeason::LeagueClock(first->battleTime) <= league.now)
            Fail(LeagueCode::StakeClosed, "the series has begun");
        if (std::any_of(held.begin(), held.end(),
                        [&](const LeagueStake& s) { return s.type == type && s.stakeId == stakeId; }))
            Fail(LeagueCode::AlreadyStaked, "the series is staked on already");
        // The multiple is stored with the stake, and ReceiveStakeResult pays by the stored value,
        // so a later change of the scale does not touch stakes already placed.
        stake.multiple = ChampionsLeagueCfgData::RoundStakeScale;
        stake.groupId = last->groupId;
        stake.stage = last->stage;
    } else if (type == kRankOneStake) {
        const auto [running, multiple] = Candidates(call.Server(), league.store, league.season, league.now);
        // The full seeding is fetched beside the running players to tell two refusals apart: a
        // player who was never seeded is no candidate, while a seeded one missing from `running`
        // is out or came too late.
        const std::vector<std::int64_t> seeded = LeagueBracket(call.Server(), league.store).Seeded(league.season);
        if (stakeId != ChampionsLeagueProfile::RankOneStakeBattleId ||
            std::find(seeded.begin(), seeded.end(), stakePlayer) == seeded.end())
            Fail(LeagueCode::NoSuchSeries, "no such candidate");
        if (std::find(running.begin(), running.end(), stakePlayer) == running.end())
            Fail(LeagueCode::StakeClosed, "the candidate is out, or champion stakes are closed");
        // Unlike a series, which takes one stake per player, the championship may be staked on
        // several times, once for each candidate.
        if (std::any_of(held.begin(), held.end(),
                        [&](const LeagueStake& s) { return s.type == type && s.stakePlayer == stakePlayer; }))
            Fail(LeagueCode::AlreadyStaked, "the candidate is staked on already");
        stake.multiple = multiple;
        stake.groupId = LeagueBracket::kChampionshipsSlot;
    } else {
        Fail(RPCCode::DataError, "no such stake type");
    }
    // Payment comes after all the checks and before the stake is stored. If Pay throws, no stake
    // is left behind, and a refused stake has cost nothing.
    ServerWallet(call).Pay({ResCost("gold", gold)}, false);
    league.store.AddStake(stake);
    league.Answer();
}

void ReceiveStakeResult(GameCall& call) {
    const std::int64_t sqlId = call.IntArg(0);
    Caller league(call);
    const auto stake = league.store.Stake(league.Id(), sqlId);
    // The stake is looked up under the caller's own id, so another player's stake id finds
    // nothing. Undecided and lost stakes are refused along with those already collected, which is
    // what keeps a reward from being paid twice.
    if (!stake || stake->received != 0 || (stake->result != kStakeWon && stake->result != kStakeVoid))
        Fail(LeagueCode::NothingToReceive, "no stake reward waits");
    // A won stake pays its multiple, in single precision and cut to whole gold; a void one its gold.
    const auto paid =
        stake->result == kStakeWon
            ? static_cast<std::int32_t>(static_cast<float>(stake->multiple) * static_cast<float>(stake->gold))
            : stake->gold;
    ServerWallet(call).Add(ResCost("gold", paid));
    league.store.SetStakeReceived(stake->id);
    league.Answer();
}

void GetChampionsStake(GameCall& call) {
    Caller league(call);
    league.Answer();
}

void GetFinalizationRankInfo(GameCall& call) {
    Caller league(call);
    auto rows = std::make_shared<engine::ValueList>();
    std::int32_t rank = 0;
    // Ranks follow the ladder's order from 1, so players with equal scores still get different
    // ranks. Each row reads one profile from the database, so a larger kLadderShown means that
    // many more queries per call.
    for (const auto& [player, score] : league.store.Ladder(league.season.id, kLadderShown)) {
        const engine::ValueDict profile = ProfileOf(call.Server(), player);
        auto row = std::make_shared<engine::ValueDict>();
        row->Set("mRank", ++rank);
        row->Set("PlayerId", player);
        row->Set("Exp", Member(profile, "Exp", 0));
        row->Set("UserAlias", Member(profile, "UserAlias", std::string()));
        row->Set("Score", score);
        row->Set("TeamId", Member(profile, "TeamId", 0));
        rows->Add(engine::Value(row));
    }
    call.Reply().Set("ChampionsRank", engine::Value(rows));
    league.Answer();
}

/// One place of a season's podium under the keys of the hall of fame.
void Place(ServerContext& server, engine::ValueDict& row, const char* prefix, std::int64_t player) {
    const engine::ValueDict profile = ProfileOf(server, player);
    const std::string p = prefix;
    // Despite its key, "FirstRank" carries the player's id and not a number of rank; the place
    // itself is in the prefix.
    row.Set(p + "Rank", player);
    row.Set(p + "Alias", Member(profile, "UserAlias", std::string()));
    row.Set(p + "Team", Member(profile, "TeamName", std::string()));
    row.Set(p + "Avatar", Member(profile, "UserAvatar", std::string()));
}

void GetChampionsHistory(GameCall& call) {
    Caller league(call);
    auto rows = std::make_shared<engine::ValueList>();
    // Goes from the newest season back: in season 25 it visits 25 down to 6, and in season 5 it
    // stops at 1.
    for (std::int32_t id = league.season.id; id >= 1 && id > league.season.id - kHistoryShown; --id) {
        const LeagueSeason season = LeagueSeason::ById(id);
        // Battle ids are (season * 100 + series) * 3 + round, with series 30 the final and 31 the
        // match for third place. In season 5 the first rounds are therefore 1591 and 1594. The
        // riser read from that first round stands for the winner of the whole series.
        const auto final = league.store.Record(id, (id * LeagueBracket::kSeriesPerSeason + 30) * 3 + 1);
        const auto third = league.store.Record(id, (id * LeagueBracket::kSeriesPerSeason + 31) * 3 + 1);
        // Both matches must be decided, because a row always names three places. The running
        // season thus appears only when its podium is complete.
        if (!final || !third || final->riser == 0 || third->riser == 0)
            continue;
        auto row = std::make_shared<engine::ValueDict>();
        row->Set("SeasonId", id);
        row->Set("StartTime", LeagueSeason::ToUnix(season.start));
        row->Set("EndTime", LeagueSeason::ToUnix(season.End()) - 1);
        Place(call.Server(), *row, "First", final->riser);
        Place(call.Server(), *row, "Second", final->riser == final->attacker ? final->defender : final->attacker);
        Place(call.Server(), *row, "Third", third->riser);
        rows->Add(engine::Value(row));
    }
    call.Reply().Set("ChampionsHistory", engine::Value(rows));
}

void GetBattleRecord(GameCall& call) {
    // The argument is checked before Caller is built, so a list that is malformed or too long
    // costs no catch-up.
    const std::shared_ptr<engine::ValueList> ids = call.AnyArg(0).AsList();
    if (!ids || ids->Count() > kMaxRecordsAsked)
        Fail(RPCCode::DataError, "not a short list of battle ids");
    Caller league(call);
    auto rows = std::make_shared<engine::ValueList>();
    for (const engine::Value& id : *ids) {
        const auto battleId = id.IsInteger() ? id.TryToInt32() : std::nullopt;
        if (!battleId)
            Fail(RPCCode::DataError, "a battle id is no number");
        // Reverses the id formula. The 1 must come off first because third rounds are multiples of
        // three: 1800, the last id of season 5, gives 1799 / 3 = 599 and season 5, whereas 1800 /
        // 3 = 600 would give season 6.
        const std::int32_t season = (*battleId - 1) / 3 / LeagueBracket::kSeriesPerSeason;
        const auto round =
            season >= 1 && season <= league.season.id ? league.store.Record(season, *battleId) : std::nullopt;
        // A round the series no longer needed was never flown: it is no battle of the record.
        if (!round || !round->Finished() || round->state == LeagueBracket::kStateInvalid)
            continue;
        auto row = std::make_shared<engine::ValueDict>();
        row->Set("BattleId", round->battleId);
        row->Set("DefenderId", round->defender);
        row->Set("DefenderPlane", round->defenderPlane);
        row->Set("DefenderScore", round->defenderScore);
        row->Set("DefenderCannon", std::string());
        row->Set("DefenderMissile", std::string());
        row->Set("AttackerId", round->attacker);
        row->Set("AttackerPlane", round->attackerPlane);
        row->Set("AttackerScore", round->attackerScore);
        row->Set("AttackerCannon", std::string());
        row->Set("AttackerMissile", std::string());
        row->Set("Winner", round->winner);
        rows->Add(engine::Value(row));
    }
    call.Reply().Set("ChampionsBattleRecord", engine::Value(rows));
}

// The honours are kept in the profile as a JSON text with two members: "rwd", from season key to
// keepsake, and "wall", the keys on display. A missing or unreadable text counts as no honours.
engine::ValueDict Honours(GameCall& call) {
    const engine::Value* text = call.Player().profile.Find(kHonourKey);
    const auto parsed =
        text != nullptr && text->Is<std::string>() ? engine::Json::TryParse(text->Get<std::string>()) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

void ReceiveSeasonRwd(GameCall& call) {
    Caller league(call);
    std::int32_t season = league.season.id;
    auto result = league.store.Result(season, league.Id());
    // The decrement is deliberate: `season` goes on to name the season in the honour key and in
    // SetResult, so it must be the one whose result was found.
    if (!result && season > 1)
        result = league.store.Result(--season, league.Id());
    if (!result || result->second != kRewardWaiting)
        Fail(LeagueCode::NothingToReceive, "no season reward waits");
    const auto row = CfgDataCollection::Get<ChampionsLeagueRankRwdCfgData>()->GetRwdBySesonRank(result->first);
    // Stops before anything is granted, and the result keeps its waiting state.
    if (row == nullptr)
        Fail(LeagueCode::NothingToReceive, "the rank earns no reward");
    ServerWallet wallet(call);
    std::string keepsake = "diamond";
    for (const ResCost& reward : row->Rewards) {
        wallet.Add(reward);
        // The keepsake is the type of the first reward that is not diamonds: diamond, a, b records
        // a. If there are only diamonds, it stays "diamond".
        if (reward.CostType != "diamond" && keepsake == "diamond")
            keepsake = reward.CostType;
    }
    engine::ValueDict honours = Honours(call);
    auto rewards = honours.Find("rwd") != nullptr && honours.Find("rwd")->AsDict()
                       ? honours.Find("rwd")->AsDict()
                       : std::make_shared<engine::ValueDict>();
    // Season 5 is filed under "S5", the form in which SetHonourWall takes its keys. Earlier
    // seasons and the wall stay in the dictionary and are written back with it.
    rewards->Set("S" + std::to_string(season), keepsake);
    honours.Set("rwd", engine::Value(rewards));
    call.SetProfile(kHonourKey, engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(honours))));
    // Marks the result as collected under its unchanged rank, so a second call ends at the check
    // for a waiting reward above.
    league.store.SetResult(season, league.Id(), result->first, kRewardCollected);
    league.Answer();
}

void SetHonourWall(GameCall& call) {
    const std::shared_ptr<engine::ValueList> keys = call.AnyArg(0).AsList();
    if (!keys || keys->Count() > kMaxWall)
        Fail(LeagueCode::BadWall, "at most three seasons");
    engine::ValueDict honours = Honours(call);
    const engine::Value* held = honours.Find("rwd");
    const auto rewards = held != nullptr ? held->AsDict() : nullptr;
    auto wall = std::make_shared<engine::ValueList>();
    std::set<std::string> seen;
    for (const engine::Value& key : *keys) {
        // The type test has to come first, since the later tests read the key as a string. A key
        // must be among the player's collected season rewards, and the failed insertion into
        // `seen` refuses one that is listed twice.
        if (!key.Is<std::string>() || !rewards || !rewards->Contains(key.Get<std::string>()) ||
            !seen.insert(key.Get<std::string>()).second)
            Fail(LeagueCode::BadWall, "a season without a reward of the player");
        wall->Add(key);
    }
    // The new list replaces the old wall as a whole, so an empty one clears it. As the keys were
    // all checked in the loop, a refusal leaves the stored wall as it was.
    honours.Set("wall", engine::Value(wall));
    call.SetProfile(kHonourKey, engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(honours))));
}

// Gives the same league keys at login as GetChampionsStake does on request, and brings the bracket
// up to the clock on the way.
void AnswerAtLogin(GameCall& call) {
    Caller league(call);
    league.Answer();
}

// The handlers are local to this namespace and reached through these objects, whose construction
// pairs each with its wire name. A new method needs an entry here, and a name must stay exactly as
// the client calls it.
const GameMethod kStake("ChampionsLeagueLogic:Stake", &Stake);
const GameMethod kReceiveStakeResult("ChampionsLeagueLogic:ReceiveStakeResult", &ReceiveStakeResult);
const GameMethod kGetChampionsStake("ChampionsLeagueLogic:GetChampionsStake", &GetChampionsStake);
const GameMethod kGetFinalizationRankInfo("ChampionsLeagueLogic:GetFinalizationRankInfo", &GetFinalizationRankInfo);
const GameMethod kGetChampionsHistory("ChampionsLeagueLogic:GetChampionsHistory", &GetChampionsHistory);
const GameMethod kGetBattleRecord("ChampionsLeagueLogic:GetBattleRecord", &GetBattleRecord);
const GameMethod kReceiveSeasonRwd("ChampionsLeagueLogic:ReceiveSeasonRwd", &ReceiveSeasonRwd);
const GameMethod kSetHonourWall("ChampionsLeagueLogic:SetHonourWall", &SetHonourWall);
const LoginStep kLeagueAtLogin(70, &AnswerAtLogin);

} // namespace
} // namespace Zarn::Services
