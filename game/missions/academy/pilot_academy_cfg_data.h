#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/missions/academy/pilot_academy_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// One step of a row of the academy's checkpoints, tasks or benefits.
struct PilotAcademyInfo {
    /// The row's key: the day for checkpoints and tasks, the benefit's own id for benefits.
    std::int32_t majorId = 0;
    /// The step's place in its row from 1: the step of the day, or the day of a benefit.
    std::int32_t dayIdx = 0;
    std::int32_t targetAmount = 0;
    /// "code:amount" items joined by ",".
    std::string reward;
    /// What is counted; also names the goal's texts ("NT_" + type).
    std::int32_t taskType = 0;

    /// Names the goal in the received lists and in claims.
    std::int32_t CombineId() const { return majorId * 1000 + dayIdx; }
};

/// The exchange of one day: rewards bought with diamonds, a number of times.
struct ConsumptionInfo {
    std::int32_t dayIdx = 0;
    std::int32_t needDiamond = 0;
    /// The undiscounted price shown struck beside it.
    std::int32_t originDiamond = 0;
    std::int32_t count = 0;
    std::string reward;
};

/// A box the academy's medal bar opens at a number of medals.
struct PilotAcademySumInfo {
    /// From 1, in the order the bar shows them.
    std::int32_t id = 0;
    std::int32_t targetAmount = 0;
    std::string reward;
    /// Kept from the file; nothing reads it.
    std::int32_t rewardnum = 0;
};

/// The pilot academy, ten days from a player's registration over seven days of content, from two
/// files. "pilotAcademyData" holds the sections "benefits", "checkpoint" and "task", each rows by
/// key with "targetAmount" (the steps' targets joined by "/"), "tt" (the task type of the row),
/// "reward" and "rewardNum" (a group per step joined by ",", codes and amounts within a group
/// joined by "/"), and "consumption", the exchanges by day. "pilotAcademySumData" holds the sum
/// boxes by id, in the order of their targets.
///
/// A section that is absent leaves its rows as they were; a row or a file that does not read is
/// logged and the rows read before it stay.
class PilotAcademyCfgData : public TextCfgData {
public:
    /// Ten days, in seconds.
    static constexpr float kDuration = 864000.0f;

    std::string ConfigFileName() const override { return "pilotAcademyData"; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    float Duration() const { return _duration; }

    /// The goals of a kind; none for `Consumption` and unknown kinds.
    const std::vector<PilotAcademyInfo>* GetAllPilotAcademyInfos(PilotAcademyType kind) const;
    /// The goals of a kind on a day, in table order: by `majorId` for checkpoints and tasks, by
    /// `dayIdx` for benefits.
    std::vector<PilotAcademyInfo> GetPilotAcademyInfos(PilotAcademyType kind, std::int32_t day) const;
    std::optional<PilotAcademyInfo> GetPilotAcademy(std::int32_t combineId, PilotAcademyType kind) const;

    const std::vector<ConsumptionInfo>& GetConsumptionInfos() const { return _consumptionList; }
    const ConsumptionInfo* GetConsumptionInfo(std::int32_t day) const;
    const std::vector<PilotAcademySumInfo>& GetPilotAcademySumInfos() const { return _sumTask; }
    const PilotAcademySumInfo* GetPilotAcademySumInfo(std::int32_t id) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void LoadSumData();

    std::vector<PilotAcademyInfo> _benefitsList;
    std::vector<PilotAcademyInfo> _checkpointList;
    std::vector<PilotAcademyInfo> _taskList;
    std::vector<ConsumptionInfo> _consumptionList;
    std::vector<PilotAcademySumInfo> _sumTask;
    float _duration = kDuration;
};

} // namespace Zarn
