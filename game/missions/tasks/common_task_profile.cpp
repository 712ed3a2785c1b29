/*
 * Turns the server's record of the daily task slots into typed entries and answers what state a
 * slot is in. Load rebuilds the slot map from the text; an entry takes its target from the task
 * table while it is constructed, and its state is worked out on demand from the count, the target
 * and the claim time. The three requests send a slot key to the server and leave the map as it is.
 */
#include "game/missions/tasks/common_task_profile.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/common_task_cfg_data.h"
#include "game/net/client.h"

#include <algorithm>

namespace Zarn {
namespace {

// A missing key or a value that does not convert gives 0, so one odd field does not cost the whole
// record.
std::int32_t IntOf(const engine::ValueDict& record, const char* key) {
    const engine::Value* value = record.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

double DoubleOf(const engine::ValueDict& record, const char* key) {
    const engine::Value* value = record.Find(key);
    return value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
}

std::string TextOf(const engine::ValueDict& record, const char* key) {
    const engine::Value* value = record.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToString() : std::string();
}

// The pattern must match the day text in the record's "replace", because CanReplaceToday compares
// the two as strings.
std::string Today() {
    return TimeManager::InstAC()->ClientTrustyNowTime().ToString("yyyy-MM-dd");
}

} // namespace

// The target is copied from the table here, so a table reloaded later reaches this record when the
// next Load builds it anew. For an id the table lacks, the reward is not read either and
// rewardContent stays empty. The reward text is cut at commas and then at colons:
// "gold:500,gem:5,gold:20" becomes gold 520, gem 5.
CommonTaskRecordDetail::CommonTaskRecordDetail(std::int32_t taskId_, std::int32_t current_, std::int32_t interval_,
                                               double receiveTime_, const std::string& reward)
    : taskId(taskId_), current(current_), interval(interval_), receiveTime(receiveTime_) {
    const auto table = CfgDataCollection::Get<CommonTaskCfgData>();
    const CommonTaskCfgDetail* task = table ? table->GetCommonTaskCfgDetail(taskId) : nullptr;
    if (task == nullptr)
        return;
    target = task->tgtNum;
    std::string_view rest = reward;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string code(part.substr(0, colon));
        // The amount ends at a second colon if there is one: "a:5:2" gives 5. Without one, find
        // returns npos, the length becomes huge and substr stops at the end of the part. Text that
        // is no integer counts as 0.
        const std::int32_t amount =
            engine::NumberParse::TryParseInt32(part.substr(colon + 1, part.find(':', colon + 1) - colon - 1))
                .value_or(0);
        const auto same = std::find_if(rewardContent.begin(), rewardContent.end(),
                                       [&](const auto& entry) { return entry.first == code; });
        if (same != rewardContent.end())
            same->second += amount;
        else
            rewardContent.emplace_back(code, amount);
    }
}

// The claim time is tested first, because a claimed record can still hold a full count: 5 of 5
// with receiveTime 0 is WaitReceive, with a positive receiveTime it is Timing. The other order
// would show the reward as waiting again.
CommonTaskState CommonTaskRecordDetail::GetCommonTaskState() const {
    if (receiveTime > 0)
        return CommonTaskState::Timing;
    return current >= target ? CommonTaskState::WaitReceive : CommonTaskState::ToBeDone;
}

// A target of 0 or less counts as full, which also avoids dividing by zero. Otherwise 3 of 4 gives
// 0.75, and 7 of 5 is cut to 1.
float CommonTaskRecordDetail::Progress() const {
    if (target <= 0)
        return 1.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

// Claimed at 1000 with an interval of 600, the slot has 150 seconds left at server time 1450 and 0
// from 1600 on.
double CommonTaskRecordDetail::GetTimeToNext() const {
    return std::max(receiveTime + interval - TimeManager::InstAC()->ServerTime(), 0.0);
}

std::string CommonTaskRecordDetail::GetFirstRewardType() const {
    return rewardContent.empty() ? std::string() : rewardContent.front().first;
}

std::int32_t CommonTaskRecordDetail::GetFirstRewardAmount() const {
    return rewardContent.empty() ? 0 : rewardContent.front().second;
}

const CommonTaskRecordDetail* CommonTaskProfile::GetCommonTaskRecordDetail(const std::string& slotKey) const {
    const auto found = _taskDic.find(slotKey);
    return found != _taskDic.end() ? &found->second : nullptr;
}

std::int32_t CommonTaskProfile::SlotTaskId(const std::string& slotKey) const {
    const CommonTaskRecordDetail* record = GetCommonTaskRecordDetail(slotKey);
    return record != nullptr ? record->taskId : -1;
}

std::int32_t CommonTaskProfile::SlotState(const std::string& slotKey) const {
    const CommonTaskRecordDetail* record = GetCommonTaskRecordDetail(slotKey);
    return record != nullptr ? static_cast<std::int32_t>(record->GetCommonTaskState()) : -1;
}

std::shared_ptr<CommonTaskProfile> CommonTaskProfile::Shared() {
    return ProfileMgr::Get<CommonTaskProfile>();
}

bool CommonTaskProfile::CanReplaceToday() const {
    return _lastReplaceDay != Today();
}

std::int32_t CommonTaskProfile::GetCanReceiveTaskCount() const {
    return static_cast<std::int32_t>(std::count_if(_taskDic.begin(), _taskDic.end(), [](const auto& slot) {
        return slot.second.GetCommonTaskState() == CommonTaskState::WaitReceive;
    }));
}

engine::Task<JsonRPCResult> CommonTaskProfile::ReceiveCommonTaskReward(std::string slotKey) {
    return Client::BlockedRequest("TaskLogic:ReceiveCommonTaskReward", {engine::Value(std::move(slotKey))});
}

engine::Task<JsonRPCResult> CommonTaskProfile::RequestRefreshCommonTask(std::string slotKey) {
    return Client::BlockedRequest("TaskLogic:RequestRefreshCommonTask", {engine::Value(std::move(slotKey))});
}

engine::Task<JsonRPCResult> CommonTaskProfile::ManualReplaceCommonTask(std::string slotKey) {
    return Client::BlockedRequest("TaskLogic:ManualReplaceCommonTask", {engine::Value(std::move(slotKey))});
}

void CommonTaskProfile::Load(const std::optional<std::string>& jsonContent) {
    _taskDic.clear();
    const auto root = ParseOrNone(jsonContent).AsDict();
    if (root == nullptr) {
        if (jsonContent)
            engine::Log::Error("CommonTask: the record is not a JSON object");
        return;
    }
    try {
        if (const engine::Value* slots = root->Find("slot")) {
            const auto dict = slots->AsDict();
            if (dict == nullptr)
                throw std::runtime_error("\"slot\" is not an object");
            for (const auto& [key, value] : *dict) {
                // One malformed slot is skipped and the others still load; lookups then treat it
                // as missing.
                const auto record = value.AsDict();
                if (record == nullptr)
                    continue;
                _taskDic.emplace(key, CommonTaskRecordDetail(IntOf(*record, "id"), IntOf(*record, "cur"),
                                                             IntOf(*record, "itv"), DoubleOf(*record, "rcv"),
                                                             TextOf(*record, "rwd")));
            }
        }
        _lastReplaceDay = TextOf(*root, "replace");
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "CommonTask");
    }
}

} // namespace Zarn
