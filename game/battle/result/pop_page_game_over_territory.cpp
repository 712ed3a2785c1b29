/*
 * Adds the region's outcome and the territory score to the horizontal result page. OnRefresh lets
 * the base fill the common part, then takes the region from the battlefield's territory controller
 * and hands it to ShowRegionResult. That method joins the region's table row with the battle's
 * result and the player's role to set the name, the score and its text.
 */
#include "game/battle/result/pop_page_game_over_territory.h"

#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/pvp/territory_controller.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"

namespace ZarnGUI {

std::int32_t PopPage_GameOverTerritory::GetGainScore(const Zarn::TerritoryCfgItem& row, bool attacker, bool win) {
    if (attacker)
        return win ? row.score_OffensiveSuccess : row.score_OffensiveFailure;
    return win ? row.score_DefenceSucces : row.score_DefenceFailure;
}

std::string PopPage_GameOverTerritory::TerritoryScoreText() const {
    return _privateTerritoryScoreTextProperty.Value;
}

void PopPage_GameOverTerritory::ShowRegionResult(std::int32_t regionId) {
    // The row can be null for a region the table lacks; level and score then fall back to 0.
    const auto row = Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetTerritoryCfgItem(regionId);
    const Zarn::GameResult result = Zarn::FightStatusDataMgr::GameResult();
    const Zarn::TerritoryWarRole role = Zarn::BattleContext::CurrentPlayerTerritoryRole();
    const std::int32_t level = row ? row->level : 0;
    _privateTerritoryNameProperty.SetValue(
        Zarn::LocalizeUtils::GetTerritoryRegionResult(regionId, level, result, role));
    // Any role but Attacker takes the defence columns, None included; for None the score is still
    // set but its text stays empty.
    const std::int32_t score =
        row ? GetGainScore(*row, role == Zarn::TerritoryWarRole::Attacker, result == Zarn::GameResult::Win) : 0;
    _privateTerritoryScoreProperty.SetValue(score);
    // A minus sign comes with the number, a plus must be added: 15 gives "+15", -10 gives "-10"
    // and 0 stays "0".
    const std::string number = score > 0 ? "+" + std::to_string(score) : std::to_string(score);
    _privateTerritoryScoreTextProperty.SetValue(role == Zarn::TerritoryWarRole::None
                                                    ? std::string()
                                                    : Zarn::LanguageManager::GetValue("TerritoryScoreGain", number));
}

void PopPage_GameOverTerritory::OnRefresh() {
    PopPage_GameOverHorizontal::OnRefresh();
    SubTitleProperty().SetValue(Zarn::LanguageManager::GetValue("EmpireWar"));
    if (!IsBattleOver() || !Zarn::BattlefieldMgr::Exist())
        return;
    // With another kind of controller the cast gives null, and the page keeps what the base and
    // the subtitle have set.
    const auto* controller =
        dynamic_cast<const Zarn::TerritoryController*>(Zarn::BattlefieldMgr::Inst()->GameController.Get());
    if (controller == nullptr)
        return;
    ShowRegionResult(controller->RegionId);
    ScoreProperty().SetValue(controller->ScoreText);
    FitFrameUnderRows(kButtonGap);
}

} // namespace ZarnGUI
