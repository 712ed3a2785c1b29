/*
 * Holds the day's row of free chests and works out which can be collected. Load rebuilds the whole
 * profile from the server's text and picks the current target, the lowest id not yet collected.
 * The state queries combine that target with the last collection time, the table's interval and
 * the server's clock. The two requests only send: they leave the profile as it is, and new values
 * come in through Load.
 */
#include "game/chests/daily/free_chest_profile.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/daily/free_chest_cfg_data.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

namespace Zarn {
namespace {

constexpr const char* kTrunkReward = "chest-61:1";

// A missing or unreadable number counts as 0, so a chest without a usable "st" is taken as not
// collected.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

std::int32_t Interval() {
    const auto table = CfgDataCollection::Get<FreeChestCfgData>();
    // Without the table the wait becomes 99999 seconds, which holds the next chest back instead of
    // releasing it at once.
    return table ? table->Interval() : FreeChestCfgData::kNoInterval;
}

} // namespace

std::string FreeChest::ToString() const {
    return "[FreeChest: state=" + std::to_string(State) +
           ", reward=" + (rewardItem ? rewardItem->ToString() : std::string("none")) +
           ", score=" + std::to_string(Score) + "]";
}

const FreeChest* FreeChestProfile::GetFreeChest(std::int32_t chestId) const {
    const auto found = _chestDic.find(chestId);
    return found != _chestDic.end() ? &found->second : nullptr;
}

// The checks run from the general to the particular: an unknown chest is Idle, a collected one
// Received, and one that is not the current target Idle. Only the target gets a countdown; for the
// others timing stays 0.
FreeChestState FreeChestProfile::GetFreeChestState(std::int32_t chestId, double& timing) const {
    timing = 0.0;
    const FreeChest* chest = GetFreeChest(chestId);
    if (chest == nullptr)
        return FreeChestState::Idle;
    if (chest->State != 0)
        return FreeChestState::Received;
    if (chestId != _curTargetChestId)
        return FreeChestState::Idle;
    // Seconds left of the wait. With a last collection at 1000 and an interval of 600, the time
    // 1500 leaves 100 and means Waiting, while 1700 gives -100 and means WaitReceive. Exactly 0 is
    // still Waiting.
    timing = _lastReceiveTime - TimeManager::InstAC()->ServerTimestamp() + Interval();
    return timing < 0 ? FreeChestState::WaitReceive : FreeChestState::Waiting;
}

FreeChestState FreeChestProfile::GetFreeChestStateBrief(std::int32_t chestId) const {
    double timing = 0.0;
    return GetFreeChestState(chestId, timing);
}

bool FreeChestProfile::AnyChestCanReceive() const {
    // At most one chest can match, since GetFreeChestState gives WaitReceive to the current target
    // alone.
    for (const auto& [id, chest] : _chestDic)
        if (GetFreeChestStateBrief(id) == FreeChestState::WaitReceive)
            return true;
    return false;
}

bool FreeChestProfile::IsInFreeChestDay() const {
    const auto table = CfgDataCollection::Get<FreeChestCfgData>();
    if (!table)
        return false;
    TimeManager* time = TimeManager::InstAC();
    // Seconds since the start of the week, the same scale as the table's period offsets; both
    // dates come from the client's trusted clock.
    const double t = (time->ClientTrustyNowTime() - time->ClientWeekFirstDay()).TotalSeconds();
    for (const TimePeriod& period : table->GetAllPeriod())
        if (period.openOffset < t && t < period.closeOffset)
            return true;
    return false;
}

bool FreeChestProfile::IsStale() const {
    // A profile that names no day cannot be told apart from today's, so it is not reported as
    // stale.
    if (_day.empty())
        return false;
    // Compared as text, so the server's day has to be written in this same form, with leading
    // zeros.
    return TimeManager::InstAC()->ClientTrustyNowTime().ToString("yyyy-MM-dd") != _day;
}

engine::Task<JsonRPCResult> FreeChestProfile::ReceiveFreeChest(std::int32_t chestId) {
    return Client::BlockedRequest("TaskLogic:ReceiveFreeChest", {engine::Value(chestId)});
}

engine::Task<JsonRPCResult> FreeChestProfile::RequestRefreshFreeChest() {
    return Client::BlockedRequest("TaskLogic:RequestRefreshFreeChest");
}

void FreeChestProfile::Load(const std::optional<std::string>& content) {
    // Everything is cleared first, so absent or unreadable content leaves an empty row with no
    // target.
    _chestDic.clear();
    _lastReceiveTime = 0.0;
    _day.clear();
    _maxChestId = 0;
    if (const auto root = ParseOrNone(content).AsDict()) {
        if (const engine::Value* day = root->Find("day"); day != nullptr && !day->IsNone())
            _day = day->ToString();
        if (const engine::Value* time = root->Find("time"))
            _lastReceiveTime = time->TryToDouble().value_or(0.0);
        const engine::Value* chests = root->Find("chest");
        if (const auto dict = chests != nullptr ? chests->AsDict() : nullptr) {
            for (const auto& [idText, value] : *dict) {
                const auto entry = value.AsDict();
                // An entry that is not an object is skipped, and so is one whose key is no
                // integer; the other chests still load.
                if (entry == nullptr)
                    continue;
                const auto id = engine::NumberParse::TryParseInt32(idText);
                if (!id) {
                    engine::Log::Error("宝箱id 解析错误!");
                    continue;
                }
                FreeChest chest{IntOf(*entry, "st"), std::nullopt, IntOf(*entry, "jf")};
                const engine::Value* reward = entry->Find("rwd");
                const std::string text = reward != nullptr && !reward->IsNone() ? reward->ToString() : std::string();
                // A reward that cannot be read is logged and left empty, but the chest stays in
                // the row, so the order of collection and the highest id are not disturbed.
                try {
                    // A text that starts with "trunk" is replaced as a whole by the fixed reward;
                    // nothing after the prefix is read.
                    if (!text.empty())
                        chest.rewardItem = RewardContentItem(text.starts_with("trunk") ? kTrunkReward : text.c_str());
                } catch (const std::exception& error) {
                    engine::Log::Exception(error, "FreeChest");
                }
                _chestDic[*id] = std::move(chest);
                _maxChestId = std::max(_maxChestId, *id);
            }
        }
    }
    // The map is ordered by id, so the first uncollected chest is the lowest: ids 1, 2, 3 with
    // states 1, 0, 0 give 2. When all are collected or the row is empty, -1 remains.
    _curTargetChestId = -1;
    for (const auto& [id, chest] : _chestDic) {
        if (chest.State == 0) {
            _curTargetChestId = id;
            break;
        }
    }
}

std::shared_ptr<FreeChestProfile> FreeChestProfile::Shared() {
    return ProfileMgr::Get<FreeChestProfile>();
}

} // namespace Zarn
