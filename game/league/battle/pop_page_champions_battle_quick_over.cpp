/*
 * Titles the page by cup stage, reports the forfeit to analytics, and on return routes the player
 * by which cup pages are open. OnBringIn reads the game mode and battle id from the page
 * parameters, and OnTapReturn relies on both.
 */
#include "game/league/battle/pop_page_champions_battle_quick_over.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/league/board/champions_board_page.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include "engine/base/formatter.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;

constexpr std::int32_t kGroupMode = 102;
constexpr std::int32_t kFinalsMode = 103;

} // namespace

std::int32_t PopPage_ChampionsBattleQuickOver::TabOf(std::int32_t mode) {
    switch (mode) {
    case kGroupMode:
        return 2;
    case kFinalsMode:
        return 3;
    default:
        // Other modes, including the 0 used when the parameter is missing, fall to the first tab.
        return 1;
    }
}

void PopPage_ChampionsBattleQuickOver::OnCreate() {}

void PopPage_ChampionsBattleQuickOver::OnBringIn() {
    // The plain cup title stands unless one of the two stage titles below replaces it.
    _privateSubTitleProperty.SetValue(LanguageManager::GetValue("ChampionsCup"));
    gameMode = Param.TryGet<std::int32_t>("gameMode", 0);
    const auto season = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    // With no active season the titles are numbered as season 1.
    const std::int32_t seasonId = season ? season->SeasonId : 1;
    if (gameMode == kFinalsMode)
        _privateSubTitleProperty.SetValue(
            engine::Format(LanguageManager::GetValue("ChampionCupFinalScrollTitle"), seasonId));
    else if (gameMode == kGroupMode)
        _privateSubTitleProperty.SetValue(
            engine::Format(LanguageManager::GetValue("ChampionCupGroupScrollTitle"), seasonId));
    championsLeagueBattleId = Param.TryPopGet<std::int32_t>("championsLeagueBattleId", 0);
    Zarn::GameAnalysis::GA_ChampionsLeague_QuickOver(gameMode, championsLeagueBattleId);
}

void PopPage_ChampionsBattleQuickOver::OnTapReturn() {
    OnTapClose();
    // With the cup's page already up there are two outcomes: an active board takes the player back
    // to the room, or, with no board active, closing this page is enough.
    if (PageMgr::IsPageActive("ChampionsLeaguePage")) {
        // The stage board already shown leads on into the series' next round.
        for (const char* board : {"PopPage_ChampionsGroupCompetition", "PopPage_ChampionsFinalsCompetition"}) {
            if (!PageMgr::IsPageActive(board))
                continue;
            if (auto* page = dynamic_cast<ChampionsBoardPage*>(PageMgr::GetExistedPage(board))) {
                // The id must be set before return2Room, which takes no argument of its own.
                page->SetReturnBattleId(championsLeagueBattleId);
                page->return2Room();
            }
            // Stops at the first active board, so at most one is sent to the room.
            return;
        }
        return;
    }
    // The cup's page on the stage's tab, which leads back into the series while it goes on.
    PageParam param;
    // For example, mode 103 opens tab 3 and mode 102 opens tab 2.
    param.Set("index", engine::Value(TabOf(gameMode)));
    param.Set("championsLeagueBattleId", engine::Value(championsLeagueBattleId));
    PageMgr::ShowBasePage("ChampionsLeaguePage", &param);
}

} // namespace ZarnGUI
