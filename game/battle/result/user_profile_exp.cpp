#include "game/data/profiles/user_profile.h"

#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"

// The player's experience: a rise records the planes it unlocks for the battle's result, then sets the level and its
// progress.
namespace Zarn {

void UserProfile::SetExp(std::int32_t value) {
    FightStatusDataMgr::RecordUnlockPlane(_exp, value);
    _exp = value;
    const auto table = CfgDataCollection::GetExpCfgData();
    SetLevel(table->GetLevel(value));
    SetExpProgress(table->CalcLevelProgress(value));
    if (_level >= table->MaxLevel())
        SetExpProgress(1.0f);
}

} // namespace Zarn
