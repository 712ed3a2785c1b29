/*
 * Reads two text tables: the overview's festivals, found by time or by id, and the festival names,
 * found by key. Each load clears the old content before it looks at the text, so a missing text
 * leaves the table empty.
 */
#include "game/activities/centre/festival_overview_cfg_data.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::string FestivalOverviewCfgItem::ToString() const {
    return engine::Format("[FestivalOverviewCfgItem: id={0}, tag={1}, startTime={2}, endTime={3}]", id, tag,
                          startTime.ToString(), endTime.ToString());
}

void FestivalOverviewCfgData::Load(const std::optional<std::string>& text) {
    _items.clear();
    if (!text)
        return;
    // Filled apart and moved in last, so a row that throws cannot leave part of the table behind.
    std::vector<std::shared_ptr<const FestivalOverviewCfgItem>> items;
    for (const auto& row : ActivityPeriodFormat::Rows(*text, ConfigFileName())) {
        auto item = std::make_shared<FestivalOverviewCfgItem>();
        ActivityPeriodFormat::ReadBasic(*row, *item);
        items.push_back(std::move(item));
    }
    _items = std::move(items);
}

std::shared_ptr<const FestivalOverviewCfgItem> FestivalOverviewCfgData::GetActiveFestival(engine::DateTime now) const {
    return ActivityPeriodFormat::ActiveOf(_items, now);
}

std::shared_ptr<const FestivalOverviewCfgItem> FestivalOverviewCfgData::GetFestival(std::int32_t id) const {
    return ActivityPeriodFormat::ById(_items, id);
}

void OAFestivalNamesCfgData::Load(const std::optional<std::string>& text) {
    _names.clear();
    _keys.clear();
    if (!text)
        return;
    const auto parsed = engine::Json::TryParse(*text);
    const auto object = parsed ? parsed->AsDict() : nullptr;
    // Text that does not parse, or holds no object, leaves both names and keys empty.
    if (object == nullptr)
        return;
    for (const auto& [key, name] : *object) {
        _names[key] = name.ToString();
        // The map sorts its keys, so the order in which the object is walked is kept here.
        _keys.push_back(key);
    }
}

std::string OAFestivalNamesCfgData::GetOAFestivalName(const std::string& key) const {
    const auto found = _names.find(key);
    // Callers can tell an unnamed festival by getting the key back; GAHelper::GetOATheme compares
    // the two for that.
    return found != _names.end() ? found->second : key;
}

std::vector<std::string> OAFestivalNamesCfgData::GetOAFestivalNames() const {
    return _keys;
}

} // namespace Zarn
