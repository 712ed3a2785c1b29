/*
 * Keeps blueprint counts by plane code and decides whether the player may request more. Load
 * rebuilds the counts from the record, while AddBlueprint and SubBlueprint change them locally and
 * mark the profile dirty. CanRequestOnPlane sets those counts against the rank, level and
 * ownership data of other profiles and tables. The two redeem methods only build a request and
 * leave the counts as they are.
 */
#include "game/planes/progression/blueprint_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"

namespace Zarn {

std::int32_t BlueprintProfile::GetOwnBlueprint(std::string_view planeCode) const {
    const auto found = _dataDic.find(std::string(planeCode));
    return found != _dataDic.end() ? found->second : 0;
}

void BlueprintProfile::AddBlueprint(std::string_view planeCode, std::int32_t addAmount) {
    _dataDic[std::string(planeCode)] = GetOwnBlueprint(planeCode) + addAmount;
    SetDirty();
}

bool BlueprintProfile::SubBlueprint(std::string_view planeCode, std::int32_t subAmount) {
    const auto owned = GetOwnBlueprint(planeCode);
    // Refusing before the write keeps a spend from driving the count below zero: with 5 held,
    // taking 5 leaves 0 and taking 6 returns false.
    if (owned < subAmount)
        return false;
    _dataDic[std::string(planeCode)] = owned - subAmount;
    SetDirty();
    return true;
}

void BlueprintProfile::Load(const std::optional<std::string>& jsonContent) {
    _dataDic.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    for (const auto& [planeCode, count] : *object) {
        const auto parsed = engine::NumberParse::TryParseInt32(count.ToString());
        if (!parsed) {
            engine::Log::Error("图纸 存档解析错误: " + planeCode + " = " + count.ToString());
            return;
        }
        _dataDic[planeCode] = *parsed;
    }
}

// The first failing check gives the reason, so the order matters: a plane that is not owned but
// already has enough blueprints reports kNoMoreNeeded, not kNotOwned.
bool BlueprintProfile::CanRequestOnPlane(const std::string& planeCode, std::int32_t& reason) const {
    reason = 0;
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    const std::int32_t rank = ProfileMgr::Get<MedalProfile>()->GetMilitaryRank();
    if (!info)
        return false;
    if (CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetBpRequestLimit(rank, info->Category) < 1) {
        reason = kRankTooLow;
        return false;
    }
    const auto levels = ProfileMgr::PlaneLevelProfile();
    const std::int32_t cap = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetMaxBlueprint(
        info->Category, levels->GetPlaneLevel(planeCode));
    // The cap belongs to the plane's current level: with a cap of 40, 39 held passes this test and
    // 40 does not. A plane at full level stops here whatever the count.
    if (GetOwnBlueprint(planeCode) >= cap || levels->IsLevelFull(planeCode)) {
        reason = kNoMoreNeeded;
        return false;
    }
    if (ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode))
        return true;
    reason = kNotOwned;
    return false;
}

PlaneRequest BlueprintProfile::UseBpRedeemCard(const std::string& resId, const std::string& planeCode) {
    return {"PlaneLogic:UseBpRedeemCard", {resId, planeCode}};
}

PlaneRequest BlueprintProfile::UseBpRedeemScroll(const std::string& resId, const std::string& planeCode) {
    return {"PlaneLogic:UseBpRedeemScroll", {resId, planeCode}};
}

} // namespace Zarn
