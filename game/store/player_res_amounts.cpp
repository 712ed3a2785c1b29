/*
 * Answers how much of a resource the player holds by sending each id to the profile that keeps it.
 * Ids with a fixed home are matched by name, families of ids by their cost category, and what
 * remains goes to the miscellaneous profile. ResHelper reaches this lookup through PlayerAmounts.
 */
#include "game/store/player_res_amounts.h"

#include "game/chests/battle_chest_profile.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/planes/equipment/raw_mat_profile.h"
#include "game/planes/progression/parts_profile.h"
#include "game/teams/team_profile.h"

namespace Zarn {

// The first match wins, so a new special id must be tested before the final fallback.
std::int32_t PlayerResAmounts::GetResAmount(std::string_view resId) const {
    if (resId == "gold")
        return UserProfile::Inst().Gold();
    if (resId == "diamond")
        return UserProfile::Inst().Diamond();
    const CostCategory category = ResHelper::GetCostCategory(resId);
    if (category == CostCategory::Parts || category == CostCategory::Chip || category == CostCategory::MysteriousMat) {
        return ProfileMgr::RawMatProfile()->GetRawMatNum(resId);
    }
    if (category == CostCategory::PrototypeModules) {
        return ProfileMgr::PartsProfile()->GetPartNum(resId);
    }
    if (resId == "CKey")
        return ProfileMgr::Get<BattleChestProfile>()->GetOwnKeyAmt();
    if (resId == "F_Medal")
        return ProfileMgr::Get<PilotAcademyProfile>()->GetCompleteTaskNum();
    if (resId == "moneyT")
        return ProfileMgr::Get<TeamProfile>()->Money;
    return ProfileMgr::MiscResProfile()->GetResAmount(resId);
}

const IResAmountSource& ResHelper::PlayerAmounts() {
    // One shared object is enough, because it has no state; it is built at the first call and
    // outlives every reference handed out.
    static const PlayerResAmounts amounts;
    return amounts;
}

} // namespace Zarn
