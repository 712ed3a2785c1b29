#pragma once

#include "engine/base/value.h"
#include "game/data/profiles/iprofile.h"
#include "game/league/groups/cl_group.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

class CLGroup;
class JsonRPCResult;

enum class ChampionsLeagueStakeType : std::int32_t { RoundStake = 1, RankOneStake = 2 };

enum class ChampionsLeagueStakeResultType : std::int32_t {
    StakeResult_NoResult = 0,
    StakeResult_LoseResult = 1,
    StakeResult_WinResult = 2,
    /// The series was void; like a win, it leaves a reward to collect (the gold back).
    StakeResult_InvalidResult = 9,
};

enum class ChampionsLeagueStakeRecvStateType : std::int32_t { NtReceive = 0, AlreadyReceive = 1 };

/// One stake of gold the player placed: on the winner of a series (filed under the battle id of the
/// series' third round) or on the season's champion (filed under 999).
struct ChampionsLeagueStake {
    std::int32_t SqlId = 0;
    std::int32_t StakeId = 0;
    std::int32_t StakePlayerId = 0;
    ChampionsLeagueStakeType StakeType = ChampionsLeagueStakeType::RoundStake;
    std::int32_t StakeGold = 0;
    float StakeMultiple = 0.0f;
    std::int32_t GroupType = 0;
    std::int32_t Stage = 0;
    ChampionsLeagueStakeResultType ResultType = ChampionsLeagueStakeResultType::StakeResult_NoResult;
    ChampionsLeagueStakeRecvStateType RecvState = ChampionsLeagueStakeRecvStateType::NtReceive;

    std::string ToString() const;
};

/// The player's champions league as the server reports it: season score and ranks, today's
/// qualifying record and window, the daily battle slot, the player's stakes and how many stakes each
/// side of a series has drawn. It is filled from replies only and sends the league's requests; a
/// stake the player holds already is never sent again.
class ChampionsLeagueProfile : public IProfile {
public:
    using Callback = std::function<void(const JsonRPCResult&)>;

    static constexpr std::int32_t RankOneStakeBattleId = 999;
    /// How a champion-final slot arrives in a stake ("GroupId"), and how it is held.
    static constexpr std::int32_t kChampionshipsWireGroup = 999;
    static constexpr std::int32_t kChampionshipsGroup = 6;
    static constexpr std::int32_t kMaxDailyLosses = 2;
    static constexpr std::int32_t kMaxRewardedWins = 7;
    static constexpr std::int32_t kDailyLossLimit = 3;
    static constexpr std::int32_t kFirstScoreWins = 8;
    static constexpr std::int32_t kSecondScoreWins = 15;
    static constexpr std::int32_t kFirstWinScore = 5;
    static constexpr std::int32_t kSecondWinScore = 3;
    static constexpr std::int32_t kLaterWinScore = 1;

    /// Applies the league keys of a reply; every key is optional.
    void LoadProfile(const engine::ValueDict& reply);

    /// The score of a qualifying battle just finished, counted at once: five for each of the day's
    /// first eight wins, three up to the fifteenth, one after; nothing once three are lost.
    std::int32_t GetCurRoundAddScore(bool isWin);
    static std::int32_t ScoreOfWin(std::int32_t winsBefore, std::int32_t lossesBefore);
    bool CanChampionsLeagueMatch() const;
    bool CanGetReward() const;

    const ChampionsLeagueStake* GetChampionsLeagueStake(std::int32_t stakeId, ChampionsLeagueStakeType stakeType,
                                                        std::int32_t stakePlayerId) const;
    std::int32_t GetChampionsLeagueStakeCnt(std::int32_t battleId, std::int32_t playerId) const;
    const std::vector<ChampionsLeagueStake>& GetAllChampionsLeagueStakes() const { return championsLeagueStakes; }
    bool HavStakeRwdNtReceived() const { return GetStakeRwdNtReceivedCnt() > 0; }
    std::int32_t GetStakeRwdNtReceivedCnt() const;
    /// The series open to staking on their winner: the round-3 records of the group manager's table
    /// of that stage type (any for `Null`) and group slot (any for -1), in the table's order.
    /// Defined with the group manager (game/league/groups/champions_league_stake_queries.cpp).
    std::vector<std::shared_ptr<CLGroup>> GetCanStakeGroups(ChampionsLeague_StageType stageType,
                                                            std::int32_t groupType) const;
    /// The champion candidates the player can still stake on, and the multiple that pays now; none
    /// (multiple 0) outside the champion stake's three windows.
    std::vector<std::int32_t> GetRankOneStake(float& stakeMultiple) const;

    void StakeGroup(std::int32_t stakeId, std::int32_t stakePlayerId, ChampionsLeagueStakeType stakeType,
                    std::int32_t stakeGold);
    void ReceiveStakeResult(std::int32_t sqlId);
    static void GetRankInfo(Callback callback);
    static void GetChampionsHistory(Callback callback);
    static void SyncStakeInfos(Callback callback);
    static void GetBattleRecord(const std::vector<std::int32_t>& battleIds, Callback callback);
    static void ReceiveSeasonRwd(Callback callback);
    static void SetHonourWall(const std::vector<std::string>& newWalls, Callback callback);

    std::int32_t TotalScore() const { return _totalScore; }
    std::int32_t FinalizationRank() const { return _finalizationRank; }
    std::int32_t SeasonRank() const { return _seasonRank; }
    void SetSeasonRank(std::int32_t value) { _seasonRank = value; }
    std::int32_t ReceiveState() const { return _receiveState; }
    void SetReceiveState(std::int32_t value) { _receiveState = value; }
    std::int32_t TodayWinCnt() const { return _todayWinCnt; }
    std::int32_t TodayLoseCnt() const { return _todayLoseCnt; }
    std::int32_t TodayJoinedBattleIndex() const { return _todayJoinedBattleIndex; }
    void SetTodayJoinedBattleIndex(std::int32_t value) { _todayJoinedBattleIndex = value; }
    std::int32_t ChampionsBattleTimeIndex() const { return _championsBattleTimeIndex; }
    void SetChampionsBattleTimeIndex(std::int32_t value) { _championsBattleTimeIndex = value; }

private:
    std::int32_t _totalScore = 0;
    std::int32_t _finalizationRank = 0;
    std::int32_t _seasonRank = 0;
    std::int32_t _receiveState = 0;
    std::int32_t _todayWinCnt = 0;
    std::int32_t _todayLoseCnt = 0;
    std::int32_t _todayJoinedBattleIndex = 0;
    std::int32_t _championsBattleTimeIndex = 0;
    std::vector<ChampionsLeagueStake> championsLeagueStakes;
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> championsStakeCnts;
};

} // namespace Zarn
