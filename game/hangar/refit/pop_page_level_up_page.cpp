#include "game/hangar/refit/pop_page_level_up_page.h"

#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/map/map_refresh_cfg_data.h"

namespace ZarnGUI {

using Zarn::LanguageManager;

void PopPage_LevelUpPage::OnCreate() {
    using enum UnlockFuncType;
    FuncLevelDic = {
        {2, {Func_DailyTask}},
        {3, {Func_Team}},
        {4, {Func_Friend, Func_DrGhost}},
        {5, {Func_4V4}},
        {6, {Func_CPA_C, Func_WorldChat, Func_Group}},
        {7, {Func_SMT, Func_Blueprint}},
        {8, {Func_CPA_B, Func_Laboratory}},
        {10, {Func_CPA_A, Func_Territory}},
        {12, {Func_CPA_S}},
    };
}

void PopPage_LevelUpPage::OnBringIn() {
    isTweening = false;
    RefreshPage();
    // PENDING(hangar/refit): the opening routine PlayTween, then ShowStoryDialog and, after the close, the rate page
}

std::string PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType type) {
    switch (type) {
    case UnlockFuncType::Func_DailyTask:
        return LanguageManager::GetValue("GameFuncUnlock_DailyTask");
    case UnlockFuncType::Func_Team:
        return LanguageManager::GetValue("GameFuncUnlock_Team");
    case UnlockFuncType::Func_Friend:
        return LanguageManager::GetValue("GameFuncUnlock_Friend");
    case UnlockFuncType::Func_DrGhost:
        return LanguageManager::GetValue("GameFuncUnlock_DrGhost");
    case UnlockFuncType::Func_CPA_C:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("C"));
    case UnlockFuncType::Func_CPA_B:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("B"));
    case UnlockFuncType::Func_CPA_A:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("A"));
    case UnlockFuncType::Func_CPA_S:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("S"));
    case UnlockFuncType::Func_4V4:
        return LanguageManager::GetValue("GameFuncUnlock_Pvp4");
    case UnlockFuncType::Func_WorldChat:
        return LanguageManager::GetValue("GameFuncUnlock_GlobalChat");
    case UnlockFuncType::Func_Group:
        return LanguageManager::GetValue("GameFuncUnlock_Group");
    case UnlockFuncType::Func_SMT:
        return LanguageManager::GetValue("GameFuncUnlock_SeasonGuide");
    case UnlockFuncType::Func_Blueprint:
        return LanguageManager::GetValue("GameFuncUnlock_BlueprintItem");
    case UnlockFuncType::Func_Laboratory:
        return LanguageManager::GetValue("GameFuncUnlock_Lab");
    case UnlockFuncType::Func_Territory:
        return LanguageManager::GetValue("GameFuncUnlock_Territory");
    }
    return LanguageManager::GetValue("");
}

void PopPage_LevelUpPage::AddLine(const std::string& msg, bool reward) {
    auto item = std::make_shared<UILevelUpUnlockItem_View>();
    item->SetMsg(msg);
    item->SetIsReward(reward);
    _privateUnlockItems.Add(item);
}

void PopPage_LevelUpPage::RefreshPage() {
    level = Param.TryGet<std::int32_t>("level", 0);
    _privateLevelProperty.SetValue(level);
    _privateUnlockItems.Clear();
    AddLine("+" + std::to_string(Zarn::CfgDataCollection::GetMiscCfgData()->UpgradeRwdDmd()), true);
    const auto found = FuncLevelDic.find(level);
    if (found != FuncLevelDic.end()) {
        for (const UnlockFuncType type : found->second) {
            AddLine(GetFuncLanguage(type), false);
            if (type == UnlockFuncType::Func_Laboratory)
                Zarn::ProfileMgr::LocalUserProfile()->SetIsNewUnlockLab(true);
        }
    }
    const auto refresh = Zarn::CfgDataCollection::GetMapRefreshCfgData();
    const std::int32_t bossLevel = refresh ? refresh->GetUnlockBossAtPlayerLevel(level) : 0;
    const auto bosses = Zarn::CfgDataCollection::GetTextCfg<Zarn::MapBossDataMgr>();
    if (const Zarn::Map_BossData* boss = bossLevel > 0 && bosses ? bosses->GetBossData(bossLevel) : nullptr)
        AddLine(
            LanguageManager::GetValue("UnlockBoss", Zarn::LocalizeUtils::GetBossName(boss->level), boss->displayLev),
            false);
    for (const std::string& plane : Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane())
        AddLine(LanguageManager::GetValue("UnlockNewPlane") + " " + Zarn::LocalizeUtils::GetPlaneFullName(plane),
                false);
}

void PopPage_LevelUpPage::OnTapContinue() {
    OnTapClose();
}

void PopPage_LevelUpPage::OnTapClose() {
    if (isTweening)
        return;
    AbstractPage::OnTapClose();
}

} // namespace ZarnGUI
