/*
 * Picks the unlock level of a challenge mode from the misc table, reading it anew on each call.
 */
#include "game/data/tables/game_func_mgr.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/missions/act_mode.h"

// The levels at which the campaign's challenge modes open.
namespace Zarn {

std::int32_t GameFuncMgr::ChallengeLev(ActMode mode) {
    switch (mode) {
    case ActMode::B_2v2:
        return CfgDataCollection::GetMiscCfgData()->UnlockActB();
    case ActMode::A_2v2:
        return CfgDataCollection::GetMiscCfgData()->UnlockActA();
    case ActMode::S_2v2:
        return CfgDataCollection::GetMiscCfgData()->UnlockActS();
    // Modes without a case of their own, ActMode::None among them, get the level of UnlockActC.
    default:
        return CfgDataCollection::GetMiscCfgData()->UnlockActC();
    }
}

} // namespace Zarn
