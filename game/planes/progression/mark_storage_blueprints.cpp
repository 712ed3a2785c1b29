/*
 * Counts the listed blueprint props whose stock reaches the limit for the player's level.
 */
#include "game/ui/pages/marks/mark_storage.h"

#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"

// The red dot of blueprint props whose stock is full.
namespace Zarn {

std::int32_t MarkStorage::GetBpPropFullStockCount() const {
    const auto limits = CfgDataCollection::GetTextCfg<BpPropMiscCfgData>();
    const auto resources = ProfileMgr::MiscResProfile();
    // Limits go by level, so the count can change on a level-up even when the stock does not.
    const std::int32_t level = UserProfile::Inst().Level();
    std::int32_t full = 0;
    for (std::string_view id : blueprintPropList) {
        if (resources->IsResEnough(id, limits->GetLimitAmount(id, level)))
            ++full;
    }
    return full;
}

} // namespace Zarn
