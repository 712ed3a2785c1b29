#include "game/battle/result/pop_page_game_over_map.h"

#include "game/battle/net/game_room_mgr.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace ZarnGUI {

void PopPage_GameOverMap::OnRefresh() {
    PopPage_GameOverHorizontal::OnRefresh();
    if (!IsBattleOver())
        return;
    using Data = Zarn::FightStatusDataMgr;
    const Zarn::GameMode mode = Data::GameMode();
    if (mode == Zarn::GameMode::Map_Boss) {
        const std::int32_t mission = Zarn::GameRoomMgr::Exist() ? Zarn::GameRoomMgr::Inst()->MissionID() : 0;
        SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetBossName(mission));
    } else {
        SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetGameModeName(mode));
    }
    if (mode == Zarn::GameMode::Map_Duel)
        ScoreProperty().SetValue(fmt::format("{}:{}", Data::TeammateScore(), Data::OpponentScore()));
    // A lost battle that ended in the ground or the sea says so on a line under the outcome, and
    // the rows below make room for it.
    const bool crashed = Data::PlayerCrashed() && Data::GameResult() != Zarn::GameResult::Win;
    _privateCauseProperty.SetValue(crashed ? Zarn::LanguageManager::GetValue("ResultCrashed") : std::string());
    LowerRows(crashed ? kCauseBand : 0.0f);
    if (Bounds().Count() == 0)
        BoundsTipProperty().SetValue(Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
    FitFrameUnderRows(kButtonGap);
}

} // namespace ZarnGUI
