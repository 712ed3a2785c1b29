/*
 * Picks the title by precedence: the mission the local profile records for the slot, then the
 * chest's own mission level, then its league.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "game/chests/battle_chest.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"

// The title of a battle chest's slot.
namespace Zarn {

std::string UIDataUtils::GetChestLeagueTitle(const BattleChest* chest) {
    if (chest == nullptr)
        return "";
    // Looked up by slot, not by chest; zero or a negative number means falling through to the
    // chest's own fields.
    const std::int32_t missionId = ProfileMgr::LocalUserProfile()->GetBattleChestSlotMissionID(chest->slotId);
    if (missionId > 0)
        return LanguageManager::GetValue("MissionLevel", missionId);
    if (chest->missionLev != 0)
        return LanguageManager::GetValue("MissionLevel", chest->missionLev);
    return LanguageManager::GetValue("RankLevel", chest->league);
}

} // namespace Zarn
