#pragma once

#include "game/activities/activity_periods.h"
#include "game/data/tables/text_cfg_data.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// A festival of the overview page: a period with nothing of its own.
struct FestivalOverviewCfgItem : BasicActivityCfgPeriod {
    std::string ToString() const;
};

/// "festivalOverview": the festivals whose overview page the centre shows, as periods
/// {"id", "tag", "s", "h"} in the order searched.
class FestivalOverviewCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "festivalOverview"; }

    std::shared_ptr<const FestivalOverviewCfgItem> GetActiveFestival(engine::DateTime now) const;
    std::shared_ptr<const FestivalOverviewCfgItem> GetFestival(std::int32_t id) const;
    const std::vector<std::shared_ptr<const FestivalOverviewCfgItem>>& GetAllFestival() const { return _items; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const FestivalOverviewCfgItem>> _items;
};

/// "oAFestivalNames": a festival's name by its key, {"key": "name"}; a key it lacks names itself.
/// A second load replaces the names.
class OAFestivalNamesCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "oAFestivalNames"; }

    std::string GetOAFestivalName(const std::string& key) const;
    std::vector<std::string> GetOAFestivalNames() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, std::string> _names;
    std::vector<std::string> _keys;
};

} // namespace Zarn
