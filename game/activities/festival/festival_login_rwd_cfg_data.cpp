/*
 * Reads the login festivals and their daily rewards from the table's text, and finds one by time
 * or by id. Load starts from an empty list and adds a festival only after its whole reward list
 * has been read. The position in that list is what gives a reward its day.
 */
#include "game/activities/festival/festival_login_rwd_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

namespace Zarn {

std::string FestivalLoginCfgItem::ToString() const {
    auto days = std::make_shared<engine::ValueList>();
    for (const std::string& reward : rewardList)
        days->Add(engine::Value(reward));
    return engine::Format("[FestivalLoginCfgItem: id={0}, tag={1}, startTime={2}, endTime={3}, rewardList={4}]", id,
                          tag, startTime.ToString(), endTime.ToString(), engine::Json::Write(engine::Value(days)));
}

std::shared_ptr<const FestivalLoginCfgItem> FestivalLoginRwdCfgData::GetActiveFestival(engine::DateTime now) const {
    return ActivityPeriodFormat::ActiveOf(allFestivalItems, now);
}

std::shared_ptr<const FestivalLoginCfgItem> FestivalLoginRwdCfgData::GetFestival(std::int32_t id) const {
    return ActivityPeriodFormat::ById(allFestivalItems, id);
}

void FestivalLoginRwdCfgData::Load(const std::optional<std::string>& text) {
    allFestivalItems.clear();
    // An absent text is no error; it leaves the table without festivals.
    if (!text)
        return;
    for (const auto& row : ActivityPeriodFormat::Rows(*text, ConfigFileName())) {
        auto festival = std::make_shared<FestivalLoginCfgItem>();
        ActivityPeriodFormat::ReadBasic(*row, *festival);
        const engine::Value* days = row->Find("rwd");
        const auto list = days != nullptr ? days->AsList() : nullptr;
        if (list == nullptr)
            throw engine::FormatError("a login festival lacks its list \"rwd\"");
        for (const engine::Value& day : *list) {
            // A null day is a day without rewards; anything else but a text is a broken table.
            if (day.IsNone()) {
                // The empty text holds the day's place. For rewards "a", null, "b" the list has
                // three entries and "b" stays on day 3; skipping the null would move "b" to day 2
                // and make the festival one day shorter.
                festival->rewardList.emplace_back();
                continue;
            }
            if (!day.Is<std::string>())
                throw engine::FormatError("a login festival's day reward is no text");
            festival->rewardList.push_back(day.Get<std::string>());
        }
        allFestivalItems.push_back(std::move(festival));
    }
}

} // namespace Zarn
