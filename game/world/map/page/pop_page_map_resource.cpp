/*
 * Shows a resource base's production rate and storage, with the bonus in green while that
 * resource's acceleration runs. Opening blocks map fingers and calls Refresh, which takes the
 * building record from the page's parameters, looks up its production row by match level and fills
 * the bound properties. The text helpers work from the row and the bonus fraction alone.
 */
#include "game/world/map/page/pop_page_map_resource.h"

#include "engine/reflect/convert.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/map_building.h"
#include "game/world/map/map_resource_produce_mgr.h"
#include "game/world/map/views/view_map_building_resource.h"

#include <cmath>
#include <fmt/format.h>

namespace ZarnGUI {

namespace {

// Expresses one unit per interval seconds as whole units over whole hours, rounding the hours up.
// An interval of 600 gives 1 hour and 3600 / 600 = 6 units; 5400 gives 2 hours and 7200 / 5400 = 1
// unit, as the integer division drops the rest. A zero interval yields 0 for both without
// dividing.
std::int32_t UnitsPerHours(const Zarn::Map_ResourcesProduceData& row, std::int32_t& hours) {
    hours = static_cast<std::int32_t>(std::ceil(static_cast<float>(row.interval) / 3600.0f));
    return row.interval == 0 ? 0 : hours * 3600 / row.interval;
}

std::string Bonus(float value) {
    return "<color=#00FF00FF>(+" + fmt::format("{}", value) + ")</color>";
}

} // namespace

std::string PopPage_MapResource::SpeedText(const Zarn::Map_ResourcesProduceData& row, bool accelerated, float bonus) {
    std::int32_t hours = 0;
    const std::int32_t units = UnitsPerHours(row, hours);
    // The bonus is a fraction of the base amount: 0.25 on 6 units adds 1.5, shown beside the 6 and
    // not summed into it.
    const std::string extra = accelerated ? Bonus(bonus * static_cast<float>(units)) : std::string();
    return fmt::format("{}{}/{}{}", units, extra, hours, Zarn::LanguageManager::GetAddSpaceValue("Hours"));
}

std::string PopPage_MapResource::StorageText(const Zarn::Map_ResourcesProduceData& row, bool accelerated, float bonus) {
    const std::string extra = accelerated ? Bonus(bonus * static_cast<float>(row.capacity)) : std::string();
    return fmt::format("{}{}", row.capacity, extra);
}

void PopPage_MapResource::OnBringIn() {
    // Blocked before Refresh because Refresh may hide the page, and the release in OnDismiss has
    // to come after the block.
    Zarn::ViewMapController::IgnoreFinger(true);
    Refresh();
}

void PopPage_MapResource::OnDismiss(bool destroyed) {
    Zarn::ViewMapController::IgnoreFinger(false);
    // Drops the building record, so a later opening can't pick up this one's.
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_MapResource::Refresh() {
    engine::Value value;
    std::shared_ptr<Zarn::MapBuilding_Boss> record;
    if (Param.TryGetValue("BuildingData", value))
        record = engine::FromValue<std::shared_ptr<Zarn::MapBuilding_Boss>>(value);
    // Covers both an absent parameter and a null record; everything below dereferences it.
    if (!record) {
        Hide(false);
        return;
    }
    auto table = Zarn::CfgDataCollection::GetTextCfg<Zarn::MapResourceProduceMgr>();
    const Zarn::Map_ResourcesProduceData* row = table ? table->GetResourcesProduceData(record->MatchLevel) : nullptr;
    _privateTitleProperty.SetValue(Zarn::LocalizeUtils::GetResourceBaseName(record->PosId));
    _privateTipProperty.SetValue(Zarn::LocalizeUtils::GetResourceBaseHint(record->PosId));
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetResourceBaseBuildingIcon_Big(record->PosId));
    _privateResIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(record->ResourceType, true));
    auto acc = Zarn::ProfileMgr::Get<Zarn::ProgressAccProfile>();
    const double now = Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
    const bool accelerated =
        acc && acc->IsAccelerating(Zarn::ViewMapBuilding_Resource::GetAccelerateId(record->ResourceType), now);
    auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    const float bonus = misc ? misc->AccPRAdd() : 0.0f;
    // The fraction becomes a percentage, 0.25 giving 25. Without acceleration the empty string
    // clears a tip left by an earlier refresh.
    _privateAccTipProperty.SetValue(
        accelerated ? Zarn::LanguageManager::GetValue("ProductionAmount", Zarn::NumberText::Decimal(bonus * 100.0f, 1))
                    : std::string());
    // The title, hint and icons above need only the record; the rate and storage need the row.
    if (row == nullptr)
        return;
    _privateSpeedStrProperty.SetValue(SpeedText(*row, accelerated, bonus));
    _privateStorageStrProperty.SetValue(StorageText(*row, accelerated, bonus));
}

} // namespace ZarnGUI
