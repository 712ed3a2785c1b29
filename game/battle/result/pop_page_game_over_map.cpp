#include "game/battle/result/pop_page_game_over_map.h"

#include "game/battle/net/game_room_mgr.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace ZarnGUI {

std::string PopPage_GameOverMap::LossCauseKey() {
    using Data = Zarn::FightStatusDataMgr;
    if (Data::PlayerCrashed())
        return "ResultCrashed";
    switch (Data::LostBy()) {
    case Data::LossCause::ShotDown:
        return "ResultShotDown";
    case Data::LossCause::Surrendered:
        return "ResultSurrendered";
    case Data::LossCause::TimeUp:
        return "ResultTimeUp";
    case Data::LossCause::None:
        break;
    }
    return {};
}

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
    // Dr Ghost's run is ranked by the waves it cleared: the page tells them, as his boards count them.
    if (mode == Zarn::GameMode::DrGhost) {
        const engine::Value waves(Data::MaxWave());
        ScoreProperty().SetValue(Zarn::LanguageManager::GetValue("ResultWavesCleared", {&waves, 1}));
    }
    // A lost battle says what lost it, when the game knows, on a line under the outcome (a crash
    // into the ground or the sea first), and the rows below make room for it.
    const std::string cause = Data::GameResult() != Zarn::GameResult::Win ? LossCauseKey() : std::string();
    _privateCauseProperty.SetValue(cause.empty() ? std::string() : Zarn::LanguageManager::GetValue(cause));
    LowerRows(cause.empty() ? 0.0f : kCauseBand);
    if (Bounds().Count() == 0)
        BoundsTipProperty().SetValue(Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
    FitFrameUnderRows(kButtonGap);
}

} // namespace ZarnGUI
