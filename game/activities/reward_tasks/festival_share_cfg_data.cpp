/*
 * Turns the festival share table's JSON list into period objects and finds one by time or by id.
 * Load rebuilds allItems from nothing, and both lookups pass that list to the shared period
 * helpers, so they answer from the last load.
 */
#include "game/activities/reward_tasks/festival_share_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"

namespace Zarn {

std::shared_ptr<const RewardSharePeriod> FestivalShareCfgData::GetActivePeriod(engine::DateTime now) const {
    return ActivityPeriodFormat::ActiveOf(allItems, now);
}

std::shared_ptr<const RewardSharePeriod> FestivalShareCfgData::GetPeriod(std::int32_t id) const {
    return ActivityPeriodFormat::ById(allItems, id);
}

void FestivalShareCfgData::Load(const std::optional<std::string>& text) {
    allItems.clear();
    if (!text)
        return;
    const auto list = engine::Json::Parse(*text).AsList();
    if (list == nullptr)
        return;
    for (const engine::Value& element : *list) {
        const auto row = element.AsDict();
        // An element that is no dictionary is passed over and the rest still load.
        if (row == nullptr)
            continue;
        auto period = std::make_shared<RewardSharePeriod>();
        ActivityPeriodFormat::ReadBasic(*row, *period);
        period->targetCount = DataUtil::TryGetInt(*row, "amt", 0);
        period->reward = ActivityPeriodFormat::Text(*row, "rwd");
        // Added only once fully read, so a throw above leaves no half-filled period in the list.
        allItems.push_back(std::move(period));
    }
}

} // namespace Zarn
