#pragma once

#include "game/hangar/refit/ui_level_up_unlock_item_view.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The game functions a player level unlocks, as the level-up page names them.
enum class UnlockFuncType : std::int32_t {
    Func_DailyTask = 0,
    Func_Team = 1,
    Func_Friend = 2,
    Func_DrGhost = 3,
    Func_CPA_C = 4,
    Func_CPA_B = 5,
    Func_CPA_A = 6,
    Func_CPA_S = 7,
    Func_4V4 = 8,
    Func_WorldChat = 9,
    Func_Group = 10,
    Func_SMT = 11,
    Func_Blueprint = 12,
    Func_Laboratory = 13,
    Func_Territory = 14,
};

/// Announces a rise of the player's level: the new level, the diamonds every level-up brings and
/// the game functions unlocked at that level. Shown as a tip page with the parameter "level".
class PopPage_LevelUpPage : public AbstractPage {
public:
    void OnTapContinue();
    void OnTapClose() override;
    void RefreshPage();

    static std::string GetFuncLanguage(UnlockFuncType type);

    std::int32_t Level() const { return _privateLevelProperty.Value; }
    Zarn::Collection<UILevelUpUnlockItem_View>& UnlockItems() { return _privateUnlockItems; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void AddLine(const std::string& msg, bool reward);

    std::int32_t level = 0;
    bool isTweening = false;
    std::map<std::int32_t, std::vector<UnlockFuncType>> FuncLevelDic;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Collection<UILevelUpUnlockItem_View> _privateUnlockItems;
};

} // namespace ZarnGUI
