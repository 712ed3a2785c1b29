/*
 * Builds the academy's tables from two JSON files and answers lookups in them by kind, day and id.
 * Load reads the goal sections and the exchanges from the text it is given, then has LoadSumData
 * fetch the box file itself. One goal row is spread into a goal per step, whose combined id is
 * what the lookups compare. The helpers throw on malformed rows and the two loaders catch and log,
 * so a bad file does not stop the program and leaves the lists not yet replaced as they were.
 */
#include "game/missions/academy/pilot_academy_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/config_data_helper.h"

namespace Zarn {
namespace {

constexpr std::string_view kSumFile = "pilotAcademySumData";

// Strict reading for keys and targets: a text that does not parse throws, with `what` naming the
// value in the log, instead of passing as 0.
std::int32_t Decimal(std::string_view text, std::string_view what) {
    const auto number = engine::NumberParse::TryParseInt32(text);
    if (!number)
        throw engine::FormatError(std::string(what) + " \"" + std::string(text) + "\" is no decimal integer");
    return *number;
}

std::vector<std::string> Parts(const std::string& text, char separator) {
    // An empty text has no parts at all, so a row with an empty "targetAmount" yields no goals.
    return text.empty() ? std::vector<std::string>{} : DataUtil::ParseStringList(text, separator);
}

/// Step `step` of a row's reward groups: the codes of group `step` of "reward" paired with the
/// amounts of the same group of "rewardNum".
std::string StepReward(const std::vector<std::string>& codeGroups, const std::vector<std::string>& amountGroups,
                       std::size_t step) {
    // Both group lists must reach as far as the targets do; a target without its reward group
    // makes the whole section fail.
    if (step >= amountGroups.size() || step >= codeGroups.size())
        throw engine::FormatError("a step has no reward group");
    const std::vector<std::string> codes = Parts(codeGroups[step], '/');
    const std::vector<std::string> amounts = Parts(amountGroups[step], '/');
    // Surplus codes are tolerated and ignored, since the loop below runs over the amounts. Surplus
    // amounts would index past the codes, so they throw.
    if (codes.size() < amounts.size())
        throw engine::FormatError("a reward group has fewer codes than amounts");
    std::string reward;
    // Codes "a/b" with amounts "5/10" become "a:5,b:10".
    for (std::size_t j = 0; j < amounts.size(); ++j) {
        if (!reward.empty())
            reward += ',';
        reward += codes[j] + ":" + amounts[j];
    }
    return reward;
}

std::vector<PilotAcademyInfo> GoalSection(const engine::ValueDict& section) {
    std::vector<PilotAcademyInfo> goals;
    for (const auto& [key, value] : section) {
        const auto row = value.AsDict();
        if (row == nullptr)
            throw engine::FormatError("the row " + key + " is no object");
        const std::int32_t majorId = Decimal(key, "a row key");
        const std::int32_t taskType = DataUtil::TryGetInt(*row, "tt");
        const std::vector<std::string> targets = Parts(DataUtil::TryGetString(*row, "targetAmount"), '/');
        const std::vector<std::string> codeGroups = Parts(DataUtil::TryGetString(*row, "reward"), ',');
        const std::vector<std::string> amountGroups = Parts(DataUtil::TryGetString(*row, "rewardNum"), ',');
        // One goal per target, with steps numbered from 1: the row "3" with the targets "5/10"
        // gives a goal 3001 for 5 and a goal 3002 for 10. The task type is shared by all steps of
        // the row.
        for (std::size_t step = 0; step < targets.size(); ++step) {
            PilotAcademyInfo goal;
            goal.majorId = majorId;
            goal.dayIdx = static_cast<std::int32_t>(step) + 1;
            goal.targetAmount = Decimal(targets[step], "a target");
            goal.taskType = taskType;
            goal.reward = StepReward(codeGroups, amountGroups, step);
            goals.push_back(std::move(goal));
        }
    }
    return goals;
}

std::vector<ConsumptionInfo> ConsumptionSection(const engine::ValueDict& section) {
    std::vector<ConsumptionInfo> days;
    for (const auto& [key, value] : section) {
        const auto row = value.AsDict();
        if (row == nullptr)
            throw engine::FormatError("the exchange " + key + " is no object");
        ConsumptionInfo info;
        info.dayIdx = Decimal(key, "an exchange day");
        info.needDiamond = DataUtil::TryGetInt(*row, "needDiamond");
        info.originDiamond = DataUtil::TryGetInt(*row, "originDiamond");
        info.count = DataUtil::TryGetInt(*row, "count");
        info.reward = DataUtil::TryGetString(*row, "reward");
        days.push_back(std::move(info));
    }
    return days;
}

} // namespace

bool PilotAcademyCfgData::IsRelativeToFile(std::string_view fileName) const {
    // The boxes come from a file of their own, and a new text of it must rebuild the table too.
    return fileName == ConfigFileName() || fileName == kSumFile;
}

void PilotAcademyCfgData::Load(const std::optional<std::string>& text) {
    _duration = kDuration;
    // The sections are read in turn, and the first error skips those still to come. Sections
    // already read keep their new rows.
    try {
        const auto root = engine::Json::Parse(text.value_or("")).AsDict();
        if (root == nullptr)
            throw engine::FormatError("pilotAcademyData is not a JSON object");
        // Pairs each section's name with the member it fills, so that one loop serves the three
        // kinds of goal.
        const struct {
            const char* name;
            std::vector<PilotAcademyInfo>* list;
        } goalSections[] = {{"benefits", &_benefitsList}, {"checkpoint", &_checkpointList}, {"task", &_taskList}};
        for (const auto& section : goalSections) {
            if (const auto rows = DataUtil::TryGetDictionary(root.get(), section.name))
                *section.list = GoalSection(*rows);
        }
        if (const auto rows = DataUtil::TryGetDictionary(root.get(), "consumption"))
            _consumptionList = ConsumptionSection(*rows);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "pilotAcademyData");
    }
    // Outside the try block, so the boxes are read even when the main table failed.
    LoadSumData();
}

void PilotAcademyCfgData::LoadSumData() {
    try {
        const auto text = ConfigDataHelper::ReadFileContent(kSumFile, true);
        const auto root = engine::Json::Parse(text.value_or("")).AsDict();
        if (root == nullptr)
            throw engine::FormatError("pilotAcademySumData is not a JSON object");
        // Collected aside and moved in at the end: an error in any box keeps the previous set.
        std::vector<PilotAcademySumInfo> boxes;
        for (const auto& [key, value] : *root) {
            const auto row = value.AsDict();
            if (row == nullptr)
                throw engine::FormatError("the box " + key + " is no object");
            boxes.push_back({Decimal(key, "a box id"), DataUtil::TryGetInt(*row, "targetAmount"),
                             DataUtil::TryGetString(*row, "reward"), DataUtil::TryGetInt(*row, "rewardNum")});
        }
        _sumTask = std::move(boxes);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "pilotAcademySumData");
    }
}

// The result points at a member list. A later Load can replace its rows, so do not keep references
// to them across a reload.
const std::vector<PilotAcademyInfo>* PilotAcademyCfgData::GetAllPilotAcademyInfos(PilotAcademyType kind) const {
    switch (kind) {
    case PilotAcademyType::Checkpoint:
        return &_checkpointList;
    case PilotAcademyType::Task:
        return &_taskList;
    case PilotAcademyType::Benefits:
        return &_benefitsList;
    default:
        return nullptr;
    }
}

std::vector<PilotAcademyInfo> PilotAcademyCfgData::GetPilotAcademyInfos(PilotAcademyType kind, std::int32_t day) const {
    std::vector<PilotAcademyInfo> goals;
    const auto* all = GetAllPilotAcademyInfos(kind);
    if (all == nullptr)
        return goals;
    for (const PilotAcademyInfo& goal : *all) {
        // A row means different things by kind: for checkpoints and tasks the row is the day and
        // the steps lie within it, while a benefit's row is the benefit and its steps are the
        // days.
        if ((kind == PilotAcademyType::Benefits ? goal.dayIdx : goal.majorId) == day)
            goals.push_back(goal);
    }
    return goals;
}

std::optional<PilotAcademyInfo> PilotAcademyCfgData::GetPilotAcademy(std::int32_t combineId,
                                                                     PilotAcademyType kind) const {
    // A benefit's day is its step, the last digits of its combined id.
    const bool byRow = kind == PilotAcademyType::Checkpoint || kind == PilotAcademyType::Task;
    // Undoes CombineId as far as the day: checkpoint 3002 gives 3002 / 1000 = 3, benefit 12003
    // gives 12003 % 10 = 3. The second form relies on benefit steps staying below 10. The day only
    // narrows the search; the full id is compared below.
    const std::int32_t day = byRow ? combineId / 1000 : combineId % 10;
    for (const PilotAcademyInfo& goal : GetPilotAcademyInfos(kind, day)) {
        if (goal.CombineId() == combineId)
            return goal;
    }
    return std::nullopt;
}

// Null means the day has no exchange, which callers must check. The pointer leads into the table's
// own list and does not outlive a reload of it.
const ConsumptionInfo* PilotAcademyCfgData::GetConsumptionInfo(std::int32_t day) const {
    for (const ConsumptionInfo& info : _consumptionList) {
        if (info.dayIdx == day)
            return &info;
    }
    return nullptr;
}

const PilotAcademySumInfo* PilotAcademyCfgData::GetPilotAcademySumInfo(std::int32_t id) const {
    for (const PilotAcademySumInfo& box : _sumTask) {
        if (box.id == id)
            return &box;
    }
    return nullptr;
}

} // namespace Zarn
