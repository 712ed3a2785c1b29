/*
 * Keeps the stored level of each plane and combines it with the upgrade table and the blueprints
 * held to tell what can be levelled up. Most answers start from GetPlaneLevel, which brings the
 * raw stored number into the table's range, so the other methods need not handle missing or
 * excessive levels. Nothing here raises a stored level: UpgradePlane only builds a request, and
 * Load replaces the levels from the profile text.
 */
#include "game/planes/progression/plane_level_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"

#include <algorithm>

namespace Zarn {
namespace {

std::shared_ptr<PlaneUpgradeCfgData> Upgrades() {
    return CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
}

bool IsSeasonThemePlane(std::string_view planeCode) {
    return CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->IsSeasonThemePlane(std::string(planeCode));
}

} // namespace

std::int32_t PlaneLevelProfile::GetPlaneLevel(std::string_view planeCode) const {
    const auto found = _levelDic.find(std::string(planeCode));
    const auto stored = found != _levelDic.end() ? found->second : 0;
    // A missing plane enters as 0 and comes out as 1. The inner `max` keeps the upper bound at 1
    // or more when the table gives 0 for the plane, because `std::clamp` is undefined with its
    // bounds reversed.
    return std::clamp(stored, 1, std::max(1, Upgrades()->GetPlaneMaxLevel(planeCode)));
}

std::int32_t PlaneLevelProfile::GetDisplayPlaneLevel(std::string_view planeCode) const {
    const auto level = GetPlaneLevel(planeCode);
    if (!IsSeasonThemePlane(planeCode))
        return level;
    // The season's gain stops at the category's highest level: level 9 with a gain of 3 and a
    // highest level of 10 shows 10, not 12. The stored level is unaffected.
    const auto raised = level + CfgDataCollection::GetMiscCfgData()->SznManPlnAddLv();
    return std::min(raised, Upgrades()->GetPlaneMaxLevelByPlaneCategory(PlaneLookup::GetPlaneCategory(planeCode)));
}

std::int32_t PlaneLevelProfile::GetPlaneInitLevel(std::string_view planeCode) const {
    return IsSeasonThemePlane(planeCode) ? 1 + CfgDataCollection::GetMiscCfgData()->SznManPlnAddLv() : 1;
}

PlaneRequest PlaneLevelProfile::UpgradePlane(const std::string& planeCode, const std::string& resId) {
    return {"PlaneLogic:UpgradePlaneLevel", {planeCode, resId}};
}

std::int32_t PlaneLevelProfile::GetCanUpgradePlaneNum() const {
    const auto upgrades = Upgrades();
    const auto planes = ProfileMgr::PlaneProfile();
    const auto blueprints = ProfileMgr::BlueprintProfile();
    std::int32_t count = 0;
    for (const auto& row : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfoList()) {
        // `ID` is tested before it is dereferenced, here and below.
        if (!row || !row->IsOpen || !row->ID || !planes->IsPlaneUsable(*row->ID))
            continue;
        const std::string& code = *row->ID;
        const std::int32_t level = GetPlaneLevel(code);
        // A plane at its highest level has no next step, so its blueprints must not be compared
        // with a price.
        if (level >= upgrades->GetPlaneMaxLevel(code))
            continue;
        // Each plane adds one at most, even when its blueprints would pay for several levels.
        if (blueprints->GetOwnBlueprint(code) >= upgrades->GetUpgradeBlueprint(code, level))
            ++count;
    }
    return count;
}

// Spends a local copy of the blueprint count level by level; the profile is not changed. From
// level 3 with 35 held and steps of 10, 20 and 30, it pays 10 (25 left, level 4) and 20 (5 left,
// level 5), then stops because 5 is less than 30, and returns 5.
std::int32_t PlaneLevelProfile::GetPlaneUpgradeToLevelWithOwnedBp(std::string_view planeCode) const {
    auto level = GetPlaneLevel(planeCode);
    auto owned = ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode);
    if (owned <= 0)
        return level;
    const auto upgrades = Upgrades();
    const auto maxLevel = upgrades->GetPlaneMaxLevel(planeCode);
    while (level < maxLevel) {
        const auto needed = upgrades->GetUpgradeBlueprint(planeCode, level);
        if (owned < needed)
            break;
        owned -= needed;
        ++level;
        // Stopping at zero keeps a following step that needs no blueprints from being counted, in
        // line with the early return for a plane that holds none.
        if (owned <= 0)
            break;
    }
    return level;
}

float PlaneLevelProfile::GetUpgradeBlueprintProgress(std::string_view planeCode) const {
    const auto needed = Upgrades()->GetUpgradeBlueprint(planeCode, GetPlaneLevel(planeCode));
    // Avoids a division by zero. This method reports such a step as empty, whereas
    // BlueprintGauge::Fill reports it as full.
    if (needed == 0)
        return 0.0f;
    const auto owned = ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode);
    return std::clamp(static_cast<float>(owned) / static_cast<float>(needed), 0.0f, 1.0f);
}

float BlueprintGauge::Fill() const {
    return needed > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
}

std::string BlueprintGauge::Text() const {
    return Zarn::NumberText::Ratio(held, needed);
}

BlueprintGauge PlaneLevelProfile::GetBlueprintGauge(std::string_view planeCode) const {
    BlueprintGauge gauge;
    const std::int32_t level = GetPlaneLevel(planeCode);
    gauge.held = ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode);
    // The top level is decided first because it selects the source of `needed`: there is no next
    // step to price there, so the category's maximum is read instead.
    gauge.atTop = IsLevelFull(planeCode);
    gauge.needed = gauge.atTop ? Upgrades()->GetMaxBlueprint(PlaneLookup::GetPlaneCategory(planeCode), level)
                               : Upgrades()->GetUpgradeBlueprint(planeCode, level);
    return gauge;
}

// Since the level never reads below 1, a plane whose highest level in the table is 0 or 1 counts
// as full.
bool PlaneLevelProfile::IsLevelFull(std::string_view planeCode) const {
    return GetPlaneLevel(planeCode) >= Upgrades()->GetPlaneMaxLevel(planeCode);
}

void PlaneLevelProfile::Load(const std::optional<std::string>& jsonContent) {
    // Clearing before parsing means that a text that is not an object leaves no levels, and planes
    // then read level 1 until another load.
    _levelDic.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    for (const auto& [planeCode, level] : *object) {
        const auto parsed = engine::NumberParse::TryParseInt32(level.ToString());
        if (!parsed) {
            engine::Log::Error("飞机等级 存档解析错误: " + planeCode + " = " + level.ToString());
            return;
        }
        _levelDic[planeCode] = *parsed;
    }
}

} // namespace Zarn
