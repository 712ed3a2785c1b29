/*
 * Runs the base page's refresh, then turns the stored battle result into localized subtitle and
 * tip texts.
 */
#include "game/battle/result/pop_page_game_over_col_sato.h"

#include "game/battle/result/fight_status_data_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void PopPage_GameOverColSato::OnRefresh() {
    PopPage_GameOverPage::OnRefresh();
    // Until the battle is over, this override leaves subtitle and tip untouched.
    if (!IsBattleOver())
        return;
    using Data = Zarn::FightStatusDataMgr;
    SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetGameModeName(Data::GameMode()));
    // Any result other than Win takes the no-bonus text.
    BoundsTipProperty().SetValue(Zarn::LanguageManager::GetValue(
        Data::GameResult() == Zarn::GameResult::Win ? "BackMapToReceiveBounds" : "GetNoVictoryBonus"));
}

} // namespace ZarnGUI
