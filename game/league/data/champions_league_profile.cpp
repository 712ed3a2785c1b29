/*
 * Keeps the player's league standing, daily counters and stakes as server replies report them,
 * answers queries from that copy, and sends the league's requests. LoadProfile fills the copy; the
 * match, reward and stake queries read it without contacting the server, so they are as fresh as
 * the last load. Between loads, GetCurRoundAddScore moves the daily win and loss counters locally.
 * Requests go through Client::BlockedRequest with a handler for success only. The two stake
 * requests consult the loaded stake list first, so their checks depend on LoadProfile having run.
 */
#include "game/league/data/champions_league_profile.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/platform/analytics/game_analysis.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zarn {
namespace {

// A missing key and a value that does not convert both read as 0, so callers cannot tell either
// from a real 0.
std::int32_t IntOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

// Null when the key is absent or its value gives no dictionary; callers test the result before
// reading from it.
std::shared_ptr<engine::ValueDict> DictOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->AsDict() : nullptr;
}

std::shared_ptr<engine::ValueList> ListOf(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->AsList() : nullptr;
}

const char* NameOf(ChampionsLeagueStakeType type) {
    return type == ChampionsLeagueStakeType::RankOneStake ? "RankOneStake" : "RoundStake";
}

// The stake fields are cast from server integers unchecked, so a value outside the enum lands in
// the default and reads as no result.
const char* NameOf(ChampionsLeagueStakeResultType type) {
    switch (type) {
    case ChampionsLeagueStakeResultType::StakeResult_LoseResult:
        return "StakeResult_LoseResult";
    case ChampionsLeagueStakeResultType::StakeResult_WinResult:
        return "StakeResult_WinResult";
    case ChampionsLeagueStakeResultType::StakeResult_InvalidResult:
        return "StakeResult_InvalidResult";
    default:
        return "StakeResult_NoResult";
    }
}

const char* NameOf(ChampionsLeagueStakeRecvStateType type) {
    return type == ChampionsLeagueStakeRecvStateType::AlreadyReceive ? "AlreadyReceive" : "NtReceive";
}

// Reads one stake row of the server's reply. Absent numbers become 0, and the three enum fields
// are plain casts, so they can hold values that no enumerator names.
ChampionsLeagueStake StakeOf(const engine::ValueDict& entry) {
    ChampionsLeagueStake stake;
    stake.SqlId = IntOf(entry, "id");
    stake.StakeId = IntOf(entry, "StakeId");
    stake.StakePlayerId = IntOf(entry, "StakePlayerId");
    stake.StakeType = static_cast<ChampionsLeagueStakeType>(IntOf(entry, "StakeType"));
    stake.StakeGold = IntOf(entry, "StakeGold");
    const engine::Value* multiple = entry.Find("StakeMultiple");
    stake.StakeMultiple = multiple != nullptr ? static_cast<float>(multiple->TryToDouble().value_or(0.0)) : 0.0f;
    const std::int32_t group = IntOf(entry, "GroupId");
    // The server numbers the championships group differently from the client. It is translated
    // once here, so GroupType holds the client's number; other groups pass through unchanged.
    stake.GroupType =
        group == ChampionsLeagueProfile::kChampionshipsWireGroup ? ChampionsLeagueProfile::kChampionshipsGroup : group;
    stake.Stage = IntOf(entry, "Stage");
    stake.ResultType = static_cast<ChampionsLeagueStakeResultType>(IntOf(entry, "StakeResult"));
    stake.RecvState = static_cast<ChampionsLeagueStakeRecvStateType>(IntOf(entry, "RcvState"));
    return stake;
}

/// Sends a league request and hands its successful reply on, when there is someone to hand it to.
void Send(std::string method, std::vector<engine::Value> arguments, ChampionsLeagueProfile::Callback callback) {
    // The callback is moved into the handler because the reply may come after this function has
    // returned. The request goes out even when the callback is empty; its reply is then dropped.
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest(std::move(method), std::move(arguments)),
                                         [callback = std::move(callback)](const JsonRPCResult& reply) {
                                             if (callback)
                                                 callback(reply);
                                         });
}

} // namespace

// Text for the log; GroupType and Stage are not part of it.
std::string ChampionsLeagueStake::ToString() const {
    return engine::Format("SqlId:{0} , StakeId:{1} , StakePlayerId:{2} , StakeType:{3} , StakeGold:{4} , "
                          "StakeMultiple:{5} , ResultType:{6} , RecvState:{7}",
                          SqlId, StakeId, StakePlayerId, std::string(NameOf(StakeType)), StakeGold, StakeMultiple,
                          std::string(NameOf(ResultType)), std::string(NameOf(RecvState)));
}

// Each section is optional: an absent one leaves its fields as they were, while a section that is
// present but lacks a key sets that field to 0.
void ChampionsLeagueProfile::LoadProfile(const engine::ValueDict& reply) {
    if (const auto season = DictOf(reply, "ChampionsLeagueSeason")) {
        _totalScore = IntOf(*season, "Score");
        _finalizationRank = IntOf(*season, "Rank");
        _seasonRank = IntOf(*season, "SeasonRank");
        _receiveState = IntOf(*season, "RecvState");
    }
    if (const auto daily = DictOf(reply, "ChampionsLeagueDaily")) {
        _todayWinCnt = IntOf(*daily, "WinCnt");
        _todayLoseCnt = IntOf(*daily, "LoseCnt");
        _todayJoinedBattleIndex = IntOf(*daily, "BattleIndex");
    }
    const auto stakes = DictOf(reply, "ChampionsStake");
    // Returning before the clears keeps the held stakes and counts when the reply carries no stake
    // section.
    if (!stakes)
        return;
    // Both collections are rebuilt from the reply, never merged.
    championsLeagueStakes.clear();
    if (const auto infos = ListOf(*stakes, "ChampionsStakeInfos"))
        for (const engine::Value& entry : *infos)
            if (const auto dict = entry.AsDict())
                championsLeagueStakes.push_back(StakeOf(*dict));
    championsStakeCnts.clear();
    const auto counts = ListOf(*stakes, "ChampionsStakeCnts");
    // The counts are already cleared here, so a stake section without this list leaves them empty
    // rather than stale.
    if (!counts)
        return;
    for (const engine::Value& entry : *counts) {
        const auto dict = entry.AsDict();
        if (!dict)
            continue;
        // Rows with the same BattleId share one entry; for a player named in both, the later count
        // wins.
        auto& sides = championsStakeCnts[IntOf(*dict, "BattleId")];
        for (const auto& [idKey, countKey] :
             {std::pair{"Player01Id", "Player01IdCnt"}, {"Player02Id", "Player02IdCnt"}}) {
            const std::int32_t id = IntOf(*dict, idKey);
            const std::int32_t count = IntOf(*dict, countKey);
            // An empty side or a zero count is not stored, since GetChampionsLeagueStakeCnt
            // answers 0 for a missing player anyway.
            if (id > 0 && count > 0)
                sides[id] = count;
        }
    }
}

// Points for a win, judged by the day's counts before it. The loss check comes first, so too many
// losses outweigh any number of wins. Exactly kMaxDailyLosses losses still score, and a win made
// with exactly kFirstScoreWins wins already falls in the next tier.
std::int32_t ChampionsLeagueProfile::ScoreOfWin(std::int32_t winsBefore, std::int32_t lossesBefore) {
    if (lossesBefore > kMaxDailyLosses)
        return 0;
    if (winsBefore < kFirstScoreWins)
        return kFirstWinScore;
    return winsBefore < kSecondScoreWins ? kSecondWinScore : kLaterWinScore;
}

// Records the finished round as well as scoring it, so it must be called once per round; a second
// call would count the round twice.
std::int32_t ChampionsLeagueProfile::GetCurRoundAddScore(bool isWin) {
    if (!isWin) {
        ++_todayLoseCnt;
        return 0;
    }
    // Scored before the increment because ScoreOfWin expects the wins before this one: the day's
    // first win passes 0, not 1.
    const std::int32_t score = ScoreOfWin(_todayWinCnt, _todayLoseCnt);
    ++_todayWinCnt;
    return score;
}

bool ChampionsLeagueProfile::CanChampionsLeagueMatch() const {
    const auto season = CfgDataCollection::GetChampionsLeagueCfgData()->CheckActiveSeason();
    std::int32_t leftTime = 0;
    // The null test on the season must stay first, as the later terms dereference it. The loss
    // bound is inclusive, like the one in ScoreOfWin. The joined window index lets the season rule
    // on a player who has already fought today; the remaining seconds are not used.
    return season && _todayLoseCnt <= kMaxDailyLosses && season->IsInFinalization() &&
           season->IsInFinalizationBattleTime(leftTime, _todayJoinedBattleIndex);
}

bool ChampionsLeagueProfile::CanGetReward() const {
    // The win bound is inclusive and the loss bound exclusive: kMaxRewardedWins wins still pass,
    // kDailyLossLimit losses do not.
    return _todayWinCnt <= kMaxRewardedWins && _todayLoseCnt < kDailyLossLimit;
}

// Returns a pointer into championsLeagueStakes, or null when there is no match. LoadProfile
// rebuilds that list, so the pointer must not be kept across a load.
const ChampionsLeagueStake* ChampionsLeagueProfile::GetChampionsLeagueStake(std::int32_t stakeId,
                                                                            ChampionsLeagueStakeType stakeType,
                                                                            std::int32_t stakePlayerId) const {
    // A series takes one round stake whichever side it backs; each candidate one champion stake.
    const auto found = std::find_if(championsLeagueStakes.begin(), championsLeagueStakes.end(), [&](const auto& stake) {
        if (stake.StakeId != stakeId || stake.StakeType != stakeType)
            return false;
        // With a round stake held on player 5, asking about player 6 in the same series still
        // finds it; a champion stake on 5 is not found for 6.
        return stakeType != ChampionsLeagueStakeType::RankOneStake || stake.StakePlayerId == stakePlayerId;
    });
    return found != championsLeagueStakes.end() ? &*found : nullptr;
}

std::int32_t ChampionsLeagueProfile::GetChampionsLeagueStakeCnt(std::int32_t battleId, std::int32_t playerId) const {
    // Champion stakes are counted under a separate key per candidate: for player 7 the key is
    // RankOneStakeBattleId + 7. Series use their battle id directly, with both sides beneath it.
    const std::int32_t key = battleId == RankOneStakeBattleId ? battleId + playerId : battleId;
    const auto sides = championsStakeCnts.find(key);
    if (sides == championsStakeCnts.end())
        return 0;
    const auto count = sides->second.find(playerId);
    return count != sides->second.end() ? count->second : 0;
}

// Counts rewards still to collect. Invalid stakes count along with won ones; lost and undecided
// ones do not. Two uncollected wins, one collected win, one uncollected invalid stake and one loss
// give 2 + 1 = 3.
std::int32_t ChampionsLeagueProfile::GetStakeRwdNtReceivedCnt() const {
    return static_cast<std::int32_t>(
        std::count_if(championsLeagueStakes.begin(), championsLeagueStakes.end(), [](const auto& stake) {
            const bool settled = stake.ResultType == ChampionsLeagueStakeResultType::StakeResult_WinResult ||
                                 stake.ResultType == ChampionsLeagueStakeResultType::StakeResult_InvalidResult;
            return settled && stake.RecvState == ChampionsLeagueStakeRecvStateType::NtReceive;
        }));
}

void ChampionsLeagueProfile::StakeGroup(std::int32_t stakeId, std::int32_t stakePlayerId,
                                        ChampionsLeagueStakeType stakeType, std::int32_t stakeGold) {
    // A stake already held ends the call with a log entry, before any request is sent.
    if (const ChampionsLeagueStake* held = GetChampionsLeagueStake(stakeId, stakeType, stakePlayerId)) {
        engine::Log::Error("已经押注-> " + held->ToString());
        return;
    }
    const auto type = static_cast<std::int32_t>(stakeType);
    // The handler captures plain values and not the profile, so it does not depend on this
    // object's lifetime. It logs and reports the stake but does not add it to
    // championsLeagueStakes.
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("ChampionsLeagueLogic:Stake", {engine::Value(stakeId), engine::Value(stakePlayerId),
                                                              engine::Value(type), engine::Value(stakeGold)}),
        [type, stakeGold](const JsonRPCResult&) {
            engine::Log::Info("押注成功");
            GameAnalysis::GA_ChampionsLeague_Stake(type, stakeGold);
        });
}

void ChampionsLeagueProfile::ReceiveStakeResult(std::int32_t sqlId) {
    const bool held = std::any_of(championsLeagueStakes.begin(), championsLeagueStakes.end(),
                                  [sqlId](const auto& stake) { return stake.SqlId == sqlId; });
    // An entry that came without an id has SqlId 0, so 0 could match a held stake; it is refused
    // explicitly, as it names no row.
    if (sqlId == 0 || !held)
        return;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("ChampionsLeagueLogic:ReceiveStakeResult", {engine::Value(sqlId)}),
        [](const JsonRPCResult&) { engine::Log::Info("领取押注奖励成功"); });
}

void ChampionsLeagueProfile::GetRankInfo(Callback callback) {
    Send("ChampionsLeagueLogic:GetFinalizationRankInfo", {}, std::move(callback));
}

void ChampionsLeagueProfile::GetChampionsHistory(Callback callback) {
    Send("ChampionsLeagueLogic:GetChampionsHistory", {}, std::move(callback));
}

// Hands the reply to the callback without applying it to the held stakes itself.
void ChampionsLeagueProfile::SyncStakeInfos(Callback callback) {
    Send("ChampionsLeagueLogic:GetChampionsStake", {}, std::move(callback));
}

void ChampionsLeagueProfile::GetBattleRecord(const std::vector<std::int32_t>& battleIds, Callback callback) {
    auto ids = std::make_shared<engine::ValueList>();
    for (const std::int32_t id : battleIds)
        ids->Add(engine::Value(id));
    // The ids travel as one list argument, not one argument each; an empty vector sends an empty
    // list.
    Send("ChampionsLeagueLogic:GetBattleRecord", {engine::Value(ids)}, std::move(callback));
}

void ChampionsLeagueProfile::ReceiveSeasonRwd(Callback callback) {
    Send("ChampionsLeagueLogic:ReceiveSeasonRwd", {}, std::move(callback));
}

// Sends the given walls as a single list in the caller's order, and keeps no copy in the profile.
void ChampionsLeagueProfile::SetHonourWall(const std::vector<std::string>& newWalls, Callback callback) {
    auto walls = std::make_shared<engine::ValueList>();
    for (const std::string& wall : newWalls)
        walls->Add(engine::Value(wall));
    Send("ChampionsLeagueLogic:SetHonourWall", {engine::Value(walls)}, std::move(callback));
}

} // namespace Zarn
