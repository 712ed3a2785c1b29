#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/activities/reward_task_state.h"
#include "game/data/profiles/iprofile.h"
#include "game/missions/academy/pilot_academy_type.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Zarn {

class BattleRecordProfile;

/// What the academy counts itself rather than take the server's cached amount: the facts of the
/// player's other profiles. The server builds the same facts from its stored profile, so that
/// both sides judge a goal by one rule.
struct PilotAcademyLiveFacts {
    std::int32_t level = 0;
    const BattleRecordProfile* battles = nullptr;
    /// The most medals the player has ever held in the league.
    std::optional<std::int32_t> maxMedals;
    /// The highest wave reached against Dr Ghost, when that mode's record is known.
    std::optional<std::int32_t> drGhostMaxWave;

    /// The amount of a task type these facts count, or nothing for a type they do not.
    std::optional<std::int32_t> Amount(std::int32_t taskType) const;
};

/// The player's pilot academy, read from the "PilotAcademy" member of every reply: whether the
/// programme is on, the registration it counts its days from, the medals earned, the server's
/// amounts per task type and what has been received. Its day begins at midnight in the player's
/// zone; ten days after the midnight of the registration day the programme ends.
///
/// Once it has ended, the record freezes itself while something is left to claim (progress then
/// stays at the server's cached amounts) and switches itself off when nothing is, telling the
/// server once either way. That is judged inside reply processing, after the reply's other
/// profiles have been imported, so that a level or a battle record in the same reply counts.
class PilotAcademyProfile : public IProfile {
public:
    /// The reply member read.
    static constexpr const char* kReplyKey = "PilotAcademy";

    bool PilotAcademyEnable = false;
    double RegisterTime = 0;
    bool frozen = false;
    std::int32_t medalNum = 0;
    std::optional<std::map<std::int32_t, std::int32_t>> cacheAmount;
    std::optional<std::vector<std::int32_t>> benefitsList;
    std::optional<std::vector<std::int32_t>> checkpointList;
    std::optional<std::vector<std::int32_t>> taskList;
    std::optional<std::map<std::int32_t, std::int32_t>> consumptionDic;
    std::optional<std::vector<std::int32_t>> sumList;
    double OutDateTime = 0;
    bool isGotData = false;

    /// The signed-in player's record.
    static std::shared_ptr<PilotAcademyProfile> Own();

    /// Called with every reply.
    void LoadProfile(const engine::ValueDict& reply);

    bool IsOutOfDate() const;
    std::int32_t GetDaysAfterRegister() const;
    bool IsDayOpen(std::int32_t day) const;
    bool ShowPilotAcademy() const;
    bool NeedTutorialGuide() const;
    bool IsTutorialRewardReceived() const;

    bool IsReceived(PilotAcademyType kind, std::int32_t id) const;
    /// −1 once received; else the amount counted towards the goal.
    std::int32_t GetTaskProgress(PilotAcademyType kind, std::int32_t combineId) const;
    std::int32_t GetTaskCurrentNum(std::int32_t taskType, std::int32_t fallback) const;
    bool CheckConsumptionState(std::int32_t day) const;
    std::int32_t GetCheckConsumptionStateCnt(std::int32_t day) const;
    const std::vector<std::int32_t>* GetRecieveRecordList(PilotAcademyType kind) const;
    bool IsSumRwdTaskReceived(std::int32_t id) const;
    std::int32_t GetCompleteTaskNum() const { return medalNum; }
    RewardTaskState GetSumRwdTaskState(std::int32_t id) const;

    bool HasAnyReward() const;
    std::int32_t CanReceiveSumCount() const;
    /// Goals to claim: `kind` −1 for all four kinds, `day` 0 for all days.
    std::int32_t CanReceiveCount(std::int32_t kind, std::int32_t day) const;
    std::int32_t GetPilotAcademyExchange(std::int32_t day) const;
    /// The first place with something to claim as (day − 1, kind), (0, 0) without one. `day` 0
    /// searches every day; k > 0 searches day k + 1 alone.
    std::pair<std::int32_t, std::int32_t> GetBtnCanReceiveIndex(std::int32_t day) const;

    /// Claims a checkpoint, task or benefit; other kinds send nothing.
    void ReceiveReward(PilotAcademyType kind, std::int32_t id) const;
    engine::Task<JsonRPCResult> ExchangeReward(std::int32_t day) const;
    engine::Task<JsonRPCResult> ReceiveSumReward(std::int32_t id) const;
    /// Freezes or switches off an ended programme, telling the server.
    void Check();

private:
    bool CheckReward(PilotAcademyType kind) const;
    /// Whether a goal's progress reaches its target.
    bool IsDue(PilotAcademyType kind, std::int32_t combineId, std::int32_t target) const;
    void Read(const engine::ValueDict& academy);
};

} // namespace Zarn
