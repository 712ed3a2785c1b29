/*
 * Turns the server's JSON into acceleration windows by id and answers how far a moment or a span
 * of time falls inside them. `Load` replaces the whole table, and the queries reach it through
 * `GetRecordItem`. The production sum takes its accelerated seconds from `CalcAccelerateSustain`
 * and its boost from the misc table. Callers pass in their own timestamps, except for the donation
 * wait, which reads the server clock.
 */
#include "game/data/profiles/progress_acc_profile.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

/// One window {"s": start, "d": seconds}; an absent or malformed part leaves 0.
void ReadWindow(const engine::ValueDict& record, std::string_view key, double& from, std::int32_t& duration) {
    const auto window = DataUtil::TryGetDictionary(&record, key);
    if (window == nullptr)
        return;
    from = DataUtil::TryGetDouble(*window, "s");
    duration = DataUtil::TryGetInt(*window, "d");
}

} // namespace

// The pointer leads into the map, so it must not be kept across a `Load`, which clears the
// entries.
const ProgressAccRecordItem* ProgressAccProfile::GetRecordItem(std::int32_t accId) const {
    const auto found = _dataDic.find(accId);
    return found != _dataDic.end() ? &found->second : nullptr;
}

bool ProgressAccProfile::IsAccelerating(std::int32_t accId, double timestamp) const {
    const ProgressAccRecordItem* item = GetRecordItem(accId);
    // Both ends are excluded: a window from 1000 lasting 600 seconds covers 1001 and 1599 but
    // neither 1000 nor 1600. A window left at zero therefore never accelerates.
    return item != nullptr && timestamp > item->curFromTimestamp &&
           timestamp < item->curFromTimestamp + item->curDuration;
}

double ProgressAccProfile::GetAcceleratingLeft(std::int32_t accId, double timestamp) const {
    // This check also guarantees that the record below exists and that the result is above 0.
    if (!IsAccelerating(accId, timestamp))
        return 0.0;
    const ProgressAccRecordItem* item = GetRecordItem(accId);
    return item->curFromTimestamp + item->curDuration - timestamp;
}

double ProgressAccProfile::CalcOverlap(double fromA, double toA, double fromB, double toB) {
    // For 100 to 200 against 150 to 300 this is 200 - 150 = 50; spans that do not meet give a
    // negative difference, which becomes 0.
    return std::max(0.0, std::min(toA, toB) - std::max(fromA, fromB));
}

double ProgressAccProfile::CalcAccelerateSustain(std::int32_t accId, double fromTimestamp, double toTimestamp) const {
    const ProgressAccRecordItem* item = GetRecordItem(accId);
    if (item == nullptr)
        return 0.0;
    // The two overlaps are simply added, which relies on the windows being disjoint: a second
    // lying in both would count twice.
    return CalcOverlap(item->curFromTimestamp, item->curFromTimestamp + item->curDuration, fromTimestamp, toTimestamp) +
           CalcOverlap(item->lastFromTimestamp, item->lastFromTimestamp + item->lastDuration, fromTimestamp,
                       toTimestamp);
}

// `interval` and `amount` are divisors and must be positive. With interval 60, amount 10, a span
// of 600 seconds, 300 of them accelerated, and a boost of 1.5, the result is 75 + 50 = 125 units.
// The time per unit is 4 seconds boosted and 6 normal, weighted 0.6 and 0.4: 4.8, rounded up to 5.
std::int32_t ProgressAccProfile::CalcProduceAmount(std::int32_t accId, double fromTimestamp, double toTimestamp,
                                                   std::int32_t interval, std::int32_t amount,
                                                   std::int32_t& produceOneNeedSeconds) const {
    // Single precision throughout, as the buildings' table values are.
    const float boost = 1.0f + CfgDataCollection::GetMiscCfgData()->AccPRAdd();
    const auto sustain = static_cast<float>(CalcAccelerateSustain(accId, fromTimestamp, toTimestamp));
    const auto span = static_cast<float>(toTimestamp - fromTimestamp);
    const auto fInterval = static_cast<float>(interval);
    const auto fAmount = static_cast<float>(amount);
    // Accelerated and normal time are cut to whole batches separately: 90 seconds of each at
    // interval 60 give one batch and one batch, not three.
    const float acceleratedBatches = std::floor(sustain / fInterval);
    const auto accelerated = static_cast<std::int32_t>(std::floor(boost * fAmount * acceleratedBatches));
    const auto normal = static_cast<std::int32_t>(fAmount * std::floor((span - sustain) / fInterval));
    const std::int32_t total = accelerated + normal;
    // Nothing was produced, so the shares below would divide by zero; the unboosted time per unit
    // is reported instead, 9 seconds for interval 60 and amount 7.
    if (total < 1) {
        produceOneNeedSeconds = static_cast<std::int32_t>(std::ceil(fInterval / fAmount));
        return total;
    }
    const float share = static_cast<float>(accelerated) / static_cast<float>(total);
    const float normalShare = static_cast<float>(normal) / static_cast<float>(total);
    produceOneNeedSeconds =
        static_cast<std::int32_t>(std::ceil(fInterval / (boost * fAmount) * share + fInterval / fAmount * normalShare));
    return total;
}

std::int32_t ProgressAccProfile::GetRealDonationRequestDuration() const {
    const auto misc = CfgDataCollection::GetMiscCfgData();
    const std::int32_t duration = misc->DonationRequestDuration();
    const TimeManager* clock = TimeManager::Inst();
    if (clock == nullptr || !IsAccelerating(kDonationAcc, clock->ServerTime()))
        return duration;
    // The cast drops the fraction of the reduction: a factor of 0.25 on 3600 seconds leaves 2700.
    return duration - static_cast<std::int32_t>(misc->AccBpDonateAdd() * static_cast<float>(duration));
}

void ProgressAccProfile::Load(const std::optional<std::string>& jsonContent) {
    // Cleared before parsing, so a text that is no object leaves no windows rather than the old
    // ones.
    _dataDic.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    for (const auto& [key, value] : *object) {
        const auto accId = engine::NumberParse::TryParseInt32(key);
        if (!accId)
            continue;
        // An entry that is no object is still stored, with zero windows: its record is found but
        // adds no accelerated time.
        ProgressAccRecordItem item;
        if (const auto record = value.AsDict()) {
            ReadWindow(*record, "cur", item.curFromTimestamp, item.curDuration);
            ReadWindow(*record, "last", item.lastFromTimestamp, item.lastDuration);
        }
        _dataDic[*accId] = item;
    }
}

} // namespace Zarn
