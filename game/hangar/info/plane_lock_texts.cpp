/*
 * Maps a plane's unlock type to language keys and builds two texts from them: a short condition
 * line and a dialog message. The two key tables cover the same types, so a new unlock type needs a
 * case in both. A type without a case gives an empty key, which the callers test before looking
 * anything up.
 */
#include "game/hangar/info/plane_lock_texts.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

std::string PlaneLockTexts::ConditionKey(PlaneUnlockType type) {
    switch (type) {
    case PlaneUnlockType::level:
        return "LevelLock";
    case PlaneUnlockType::achi:
        return "AchievementLock";
    case PlaneUnlockType::boss:
        return "DefeatBossLock";
    case PlaneUnlockType::medal:
        return "MedalLock";
    case PlaneUnlockType::medalC:
        return "MedalCLock";
    case PlaneUnlockType::medalB:
        return "MedalBLock";
    case PlaneUnlockType::medalA:
        return "MedalALock";
    case PlaneUnlockType::medalS:
        return "MedalSLock";
    default:
        return {};
    }
}

std::string PlaneLockTexts::DialogKey(PlaneUnlockType type) {
    switch (type) {
    case PlaneUnlockType::level:
        return "UnlockCond_level";
    case PlaneUnlockType::achi:
        return "UnlockCond_achi";
    case PlaneUnlockType::boss:
        return "UnlockCond_boss";
    case PlaneUnlockType::medal:
        return "UnlockCond_medal";
    case PlaneUnlockType::medalC:
        return "UnlockCond_medalC";
    case PlaneUnlockType::medalB:
        return "UnlockCond_medalB";
    case PlaneUnlockType::medalA:
        return "UnlockCond_medalA";
    case PlaneUnlockType::medalS:
        return "UnlockCond_medalS";
    default:
        return {};
    }
}

// For a level lock with argument 12, the "LevelLock" text is filled with 12; if the plane can be
// bought early, that finished sentence is then placed inside "BuyEarlyNote".
std::string PlaneLockTexts::ConditionText(PlaneUnlockType type, int argument, bool buyableEarly) {
    const std::string key = ConditionKey(type);
    if (key.empty())
        return {};
    const std::string condition = LanguageManager::GetValue(key, argument);
    return buyableEarly ? LanguageManager::GetValue("BuyEarlyNote", condition) : condition;
}

// The dialog opens in any case. Without a table row or a key for its type, it has the title and
// the button but an empty message.
void PlaneLockTexts::ShowPlaneLockedPage(const std::string& planeCode) {
    const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    std::string message;
    if (row) {
        const std::string key = DialogKey(row->UnlockType);
        if (!key.empty())
            message = LanguageManager::GetValue(key, row->UnlockArg);
    }
    ZarnGUI::DialogPage::Show("PlaneLockedTitle", message, "", "Ok", {}, true, true);
}

} // namespace Zarn
