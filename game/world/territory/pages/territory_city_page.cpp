/*
 * Finds the regions a squadron holds and shows them by war zone. HeldRegionsByLevel joins the
 * region table with the live ownership records and sorts the result; ParseData deals those rows
 * into three zones, from which the counts, heading flags and item lists are all derived. Each item
 * is filled through TerritoryCityItem::Set, which hands the reward text to FillOutputItems and
 * keeps the region id that a later Click needs.
 */
#include "game/world/territory/pages/territory_city_page.h"

#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/map/map_mgr.h"

#include <algorithm>
#include <array>

namespace ZarnGUI {
namespace {

// Tags run from west to east, so tag minus kWestTag is the zone's index: 1, 2 and 3 become 0, 1
// and 2.
constexpr std::int32_t kWestTag = 1;
constexpr std::int32_t kEastTag = 3;

} // namespace

std::vector<std::shared_ptr<const Zarn::TerritoryCfgItem>> HeldRegionsByLevel(std::int32_t teamId) {
    std::vector<std::shared_ptr<const Zarn::TerritoryCfgItem>> rows;
    const auto table = Zarn::CfgDataCollection::GetTerritoryCfgData();
    // Returning early for team 0 also keeps records whose owner is 0 from being matched as
    // holdings.
    if (teamId == 0 || !table)
        return rows;
    const auto profile = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>();
    for (const std::int32_t id : table->GetAllTerritoryId()) {
        const auto record = profile->GetTerritoryRegionRecord(id);
        if (!record || record->owner != teamId)
            continue;
        if (auto row = table->GetTerritoryCfgItem(id))
            rows.push_back(std::move(row));
    }
    // The id breaks ties, so the order does not depend on the table's: level 3 id 7, level 5 id 9
    // and level 3 id 2 come out as 9, 2, 7.
    std::ranges::sort(
        rows, [](const auto& a, const auto& b) { return a->level != b->level ? a->level > b->level : a->id < b->id; });
    return rows;
}

void FillOutputItems(const Zarn::TerritoryCfgItem& row, Zarn::Collection<OutputItem>& cells) {
    std::vector<Zarn::RewardContentItem> rewards;
    try {
        // If parsing throws, `rewards` stays empty, so the trim at the end removes the cells left
        // from an earlier region and the page goes on.
        rewards = Zarn::CfgDataUtils::ParseRewardList(row.rwd);
    } catch (const std::exception& error) {
        engine::Log::Error("region " + std::to_string(row.id) + " pays an unreadable reward: " + error.what());
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        bool created = false;
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), cells, created)->Set(rewards[i]);
    }
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &cells);
}

void TerritoryCityItem::Set(const Zarn::TerritoryCfgItem& row) {
    // Items are reused for other regions on a rebuild, so the id has to change along with the
    // texts or a tap would centre the wrong place.
    regionId = row.id;
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetTerritoryRegionName(row.id));
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetCityHouseIconWithShade(row.level));
    _privateTypeProperty.SetValue(
        Zarn::UIDataUtils::FormatRegionDeepClr(row.level, Zarn::LocalizeUtils::GetTerritoryRegionLev(row.level)));
    FillOutputItems(row, _privateItemList);
}

void TerritoryCityItem::Click() {
    // Without a live map the tap does nothing.
    if (Zarn::MapMgr::Exist())
        Zarn::MapMgr::Inst()->CenterCountry(regionId, 1);
}

std::int32_t TerritoryCityPage::GetTerritoryLevel(std::int32_t regionId) {
    const auto table = Zarn::CfgDataCollection::GetTerritoryCfgData();
    const auto row = table ? table->GetTerritoryCfgItem(regionId) : nullptr;
    // 0 stands for a missing table or an unknown region.
    return row ? row->level : 0;
}

void TerritoryCityPage::ParseData() {
    std::array<std::vector<std::shared_ptr<const Zarn::TerritoryCfgItem>>, 3> zones;
    // Rows arrive sorted and are appended in turn, so each zone keeps the level order. A tag
    // outside 1 to 3 is skipped, which also protects the array index.
    for (auto& row : HeldRegionsByLevel(Zarn::UserProfile::Inst().TeamId()))
        if (row->tag >= kWestTag && row->tag <= kEastTag)
            zones[static_cast<std::size_t>(row->tag - kWestTag)].push_back(row);

    const auto counted = [](const char* key, std::size_t count) {
        return Zarn::LanguageManager::GetAddColonValue(key) + std::to_string(count);
    };
    _privateWestNumProperty.SetValue(counted("WestZone", zones[0].size()));
    _privateMidNumProperty.SetValue(counted("MiddleZone", zones[1].size()));
    _privateEastNumProperty.SetValue(counted("EastZone", zones[2].size()));
    // A zone where the squadron holds nothing gets no heading of its own.
    _privateHasWestProperty.SetValue(!zones[0].empty());
    _privateHasMidProperty.SetValue(!zones[1].empty());
    _privateHasEastProperty.SetValue(!zones[2].empty());
    // Summed from the zones, so the title agrees with the three counts: 2, 0 and 1 give 3, with no
    // middle heading. A region skipped for its tag is not counted.
    const std::size_t total = zones[0].size() + zones[1].size() + zones[2].size();
    _privateTitleProperty.SetValue(counted("TeamCity", total));

    // The order must match the zone indexes: west, middle, east.
    const std::array<Zarn::Collection<TerritoryCityItem>*, 3> lists{&_privateWestList, &_privateMidList,
                                                                    &_privateEastList};
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        for (std::size_t i = 0; i < zones[zone].size(); ++i) {
            bool created = false;
            Zarn::UIBindingHelper::GetItem(static_cast<int>(i), *lists[zone], created)->Set(*zones[zone][i]);
        }
        // Runs for an empty zone too, trimming its list to 0 so that lost cities disappear.
        PageHepler::RemoveMoreoutItem(static_cast<int>(zones[zone].size()), lists[zone]);
    }
    _privateHasCityProperty.SetValue(total > 0);
}

} // namespace ZarnGUI
