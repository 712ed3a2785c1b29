/*
 * Reads the growth fund's goals and the player's record of it, and judges which goals can be
 * claimed. The record decides which fund applies: a claimed mask of -1 selects the three-class
 * goals, anything else the single fund's. Callers pass class 0 to 2 for the first and -1 for the
 * second. The goal's state and the recharge target are separate checks, and a claim needs both.
 * The profile must therefore be loaded before the table is asked for its goals.
 */
#include "game/activities/fund/fundation.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/medal_profile.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <exception>

namespace Zarn {

namespace {

// A missing list is an error that ends the load. Entries that are no strings are taken in their
// text form.
std::vector<std::string> TaskTexts(const engine::ValueDict& root, const char* key) {
    const auto list = DataUtil::TryGetList(&root, key);
    if (list == nullptr)
        throw engine::FormatError(std::string("fundation has no \"") + key + "\" list");
    std::vector<std::string> texts;
    for (const engine::Value& value : *list)
        texts.push_back(value.Is<std::string>() ? value.Get<std::string>() : value.ToString());
    return texts;
}

// Cuts at the first ':' only, so "30:100/200/300" gives "30" and "100/200/300".
std::pair<std::string, std::string> SplitGoal(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        throw engine::FormatError("a fund goal \"" + text + "\" has no ':'");
    return {text.substr(0, colon), text.substr(colon + 1)};
}

double ServerNow() {
    return TimeManager::InstAC()->ServerTimestamp();
}

} // namespace

void FundationCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before filling, so that loading again does not append the goals a second time.
    taskList.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("fundation is no object");
    tag = DataUtil::TryGetString(*root, "tag");
    rebat = DataUtil::TryGetFloat(*root, "rb");
    sustain = DataUtil::TryGetInt(*root, "t");
    for (const std::string& goal : TaskTexts(*root, "task")) {
        // Skipped entries take no id, since the id is the place in the finished list: after one
        // goal and one empty text, the next goal has id 1.
        if (goal.empty())
            continue;
        const auto [head, diamonds] = SplitGoal(goal);
        RewardTaskCfgItem task;
        // The head is one letter, one separator and the number: "l_30:500" gives type "l", amount
        // 30 and reward "R-ZS:500". A head without a readable number asks for 0.
        task.targetType = head.substr(0, 1);
        task.targetAmount = head.size() > 2 ? engine::NumberParse::TryParseInt32(head.substr(2)).value_or(0) : 0;
        task.reward = "R-ZS:" + diamonds;
        taskList.push_back(std::move(task));
    }
    newTaskList.clear();
    for (const std::string& goal : TaskTexts(*root, "newTask")) {
        if (goal.empty())
            continue;
        const auto [head, diamonds] = SplitGoal(goal);
        const auto level = engine::NumberParse::TryParseInt32(head);
        // Stricter than the single fund above, where an unreadable number becomes 0.
        if (!level)
            throw engine::FormatError("a fund goal's level \"" + head + "\" is no number");
        RewardTaskCfgItem task;
        task.targetType = "l";
        task.targetAmount = *level;
        // Keeps the diamonds of all classes joined, without the "R-ZS:" prefix; GetRewardStr cuts
        // out one class and adds it.
        task.reward = diamonds;
        newTaskList.push_back(std::move(task));
    }
}

// The same id can mean different goals in the two lists, so ids must not be kept across a change
// of the record's fund.
const std::vector<RewardTaskCfgItem>& FundationCfgData::GetTaskList() const {
    return ProfileMgr::Get<FundationProfile>()->IsRegisterAfter270() ? newTaskList : taskList;
}

// Points into the table's own list, so the result must not be kept across a reload. Null for an id
// out of range.
const RewardTaskCfgItem* FundationCfgData::GetTask(std::int32_t taskId) const {
    const auto& list = GetTaskList();
    return taskId >= 0 && taskId < static_cast<std::int32_t>(list.size()) ? &list[static_cast<std::size_t>(taskId)]
                                                                          : nullptr;
}

// Adds up the single fund only, whichever fund the player has. A reward text without a readable
// number adds 0.
std::int32_t FundationCfgData::GetFinalEarnDiamondAmount() const {
    std::int32_t sum = 0;
    for (const RewardTaskCfgItem& task : taskList) {
        const std::size_t colon = task.reward.find(':');
        if (colon != std::string::npos)
            sum += engine::NumberParse::TryParseInt32(task.reward.substr(colon + 1)).value_or(0);
    }
    return sum;
}

std::string FundationCfgData::GetTag() const {
    return GameConfig::Region() == ServerRegion::China ? tag : tag + "Global";
}

std::string FundationCfgData::GetRebatPercent() const {
    return LanguageManager::GetValue("Profit", engine::Format("{0:P0}", engine::Value(static_cast<double>(rebat))));
}

// For "100/200/300", idx 1 gives "R-ZS:200". An unknown goal or class gives an empty text.
std::string FundationCfgData::GetRewardStr(std::int32_t taskId, std::int32_t idx) const {
    const RewardTaskCfgItem* task = GetTask(taskId);
    if (task == nullptr)
        return {};
    const std::vector<std::string> parts = DataUtil::ParseStringList(task->reward, '/');
    if (idx < 0 || idx >= static_cast<std::int32_t>(parts.size()))
        return {};
    return "R-ZS:" + parts[static_cast<std::size_t>(idx)];
}

void FundationProfile::LoadProfile(const engine::ValueDict* record) {
    if (record == nullptr)
        return;
    try {
        expireTime = DataUtil::TryGetInt(*record, "et");
        // Read before the targets because it decides their form. Missing, it becomes -1 and marks
        // the three-class fund.
        rcv = DataUtil::TryGetInt(*record, "rcv", -1);
        rcv27 = DataUtil::TryGetIntList(record, "rcv27");
        // The targets hold for the whole login once known.
        if (!targetAmtList && targetAmt == 0) {
            // The same key "tg" holds a text such as "100/50/0", one target per class, for the
            // three-class fund, and a single number otherwise. An unreadable part becomes 0 rather
            // than being dropped, so the later targets keep their class.
            if (rcv == -1) {
                std::vector<float> targets;
                for (const std::string& part : DataUtil::ParseStringList(DataUtil::TryGetString(*record, "tg"), '/'))
                    targets.push_back(engine::NumberParse::TryParseSingle(part).value_or(0.0f));
                targetAmtList = std::move(targets);
            } else {
                targetAmt = DataUtil::TryGetFloat(*record, "tg");
            }
        }
        amount = DataUtil::TryGetFloat(*record, "amt");
        state = DataUtil::TryGetInt(*record, "st");
    } catch (const std::exception&) {
        // What was read before stays.
    }
}

// 0, meaning nothing claimed, for a class without a mask.
std::int32_t FundationProfile::GetRecMaskNum(std::int32_t idx) const {
    return idx >= 0 && idx < static_cast<std::int32_t>(rcv27.size()) ? rcv27[static_cast<std::size_t>(idx)] : 0;
}

float FundationProfile::GetTargetAmt() const {
    if (IsRegisterAfter270())
        return targetAmtList && !targetAmtList->empty() ? targetAmtList->back() : 0.0f;
    return targetAmt;
}

// With targets 100, 50 and 0 and 60 recharged, classes 1 and 2 are reached and class 0 is not. A
// target of 0 is met without any recharge. State 2, which also closes the fund, reaches none.
bool FundationProfile::AchieveRechargeTarget(std::int32_t tier) const {
    if (state == 2)
        return false;
    if (tier == -1)
        return amount >= targetAmt;
    // A class without a target is not reached.
    if (!targetAmtList || tier < 0 || tier >= static_cast<std::int32_t>(targetAmtList->size()))
        return false;
    return (*targetAmtList)[static_cast<std::size_t>(tier)] <= amount;
}

// The end second itself is already closed.
bool FundationProfile::IsOpen(double now) const {
    return state != 2 && now < expireTime;
}

bool FundationProfile::IsOpen() const {
    return IsOpen(ServerNow());
}

// Zoom() shifts only the dates given out; IsOpen compares the unshifted expireTime with the server
// time.
engine::DateTime FundationProfile::GetEndTime() const {
    return engine::DateTime::FromUnixSeconds(expireTime + UserProfile::Inst().Zoom());
}

engine::DateTime FundationProfile::GetStartTime() const {
    const std::int32_t sustain = CfgDataCollection::Get<FundationCfgData>()->GetSustain();
    // The record holds only the end, so the start is the end minus the length: 1000000 with a
    // length of 604800 starts at 395200, before the shift.
    return engine::DateTime::FromUnixSeconds(expireTime - sustain + UserProfile::Inst().Zoom());
}

RewardTaskState FundationProfile::GetTaskState(std::int32_t taskId, std::int32_t tier) const {
    FundationFacts facts;
    facts.level = UserProfile::Inst().Level();
    facts.medals = ProfileMgr::Get<MedalProfile>()->GetCurrentSeasonMedal();
    return GetTaskState(taskId, tier, facts);
}

// Judges the goal by the given level and medals; the recharge target is not looked at. `tier` must
// fit the record: in the three-class fund -1 would read rcv, itself -1, as a mask with all flags
// set.
RewardTaskState FundationProfile::GetTaskState(std::int32_t taskId, std::int32_t tier,
                                               const FundationFacts& facts) const {
    const std::int32_t mask = tier == -1 ? rcv : GetRecMaskNum(tier);
    // Bit 31 never counts: the flags are a signed 32-bit number.
    const std::int32_t bit = taskId % 32;
    // Goal 3 tests 1 << 3 = 8, so a mask of 9 marks goals 0 and 3 as claimed. This comes before
    // the goal check, so a claimed goal stays Received even if the medals drop later. A negative
    // id gives a negative bit, which must not be shifted.
    if (bit >= 0 && bit < 31 && (mask & (1 << bit)) > 0)
        return RewardTaskState::Received;
    const RewardTaskCfgItem* task = CfgDataCollection::Get<FundationCfgData>()->GetTask(taskId);
    if (task == nullptr)
        return RewardTaskState::Unfinish;
    std::int32_t done = 0;
    if (task->targetType == "m")
        done = facts.medals;
    else if (task->targetType == "l")
        done = facts.level;
    else
        return RewardTaskState::Unfinish;
    return done >= task->targetAmount ? RewardTaskState::CanReceive : RewardTaskState::Unfinish;
}

// Checks the goal again but not the recharge, which the caller has to do first. The record is not
// changed here: the goal counts as claimed only after a later LoadProfile brings the new mask.
void FundationProfile::ReceiveReward(std::int32_t taskId, std::int32_t tier) const {
    if (GetTaskState(taskId, tier) != RewardTaskState::CanReceive)
        return;
    Client::BlockedRequest("OALogic:ReceiveFundationRwd270", {engine::Value(taskId), engine::Value(tier)});
}

// Counts per class, so two met, unclaimed goals with two classes reached give 4. In the
// three-class fund this equals the sum of the page's three marks.
std::int32_t FundationProfile::CanReceiveCount() const {
    const auto count = static_cast<std::int32_t>(CfgDataCollection::Get<FundationCfgData>()->GetTaskList().size());
    std::int32_t claimable = 0;
    const auto countTier = [&](std::int32_t tier) {
        if (!AchieveRechargeTarget(tier))
            return;
        for (std::int32_t id = 0; id < count; ++id)
            claimable += GetTaskState(id, tier) == RewardTaskState::CanReceive ? 1 : 0;
    };
    if (IsRegisterAfter270()) {
        for (std::int32_t tier = 0; tier < FundationCfgData::kTiers; ++tier)
            countTier(tier);
    } else {
        countTier(-1);
    }
    return claimable;
}

} // namespace Zarn
