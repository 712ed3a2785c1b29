/*
 * Keeps both camps' scores and one HUD string made from them, which UpdateBattlefieldInfo rebuilds
 * from each room table it is given. Overtime arrives separately, as a room event.
 */
#include "game/battle/modes/game_ctl_score_challenge.h"

#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_table.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr std::uint8_t kEnteringOvertime = 30;

} // namespace

void GameCtl_ScoreChallenge::MissionStart() {
    BaseOnlineMissileController::MissionStart();
    UIMsgAtStart();
}

void GameCtl_ScoreChallenge::UIMsgAtStart() {
    BattlefieldMsgNotifier* hud = BattlefieldMsgNotifier::Inst();
    // Shows "0:0" unless an update has already replaced ScoreText.
    hud->InitFightStatus("Icon_Score", ScoreText);
    hud->DelayShowGameMode(LocalizeUtils::GetGameModeName(GameMode), LocalizeUtils::GetGameModeInfo(GameMode, {}));
}

void GameCtl_ScoreChallenge::UpdateBattlefieldInfo(const engine::ByteDict& info) {
    RedScore = RoomTable::Read<std::int32_t>(info, CloudMsgKey::RedScore);
    BlueScore = RoomTable::Read<std::int32_t>(info, CloudMsgKey::BlueScore);
    // The player's own camp comes first. At red 3 and blue 5, a blue player reads "5:3"; everyone
    // else, or a client without a room manager, reads "3:5".
    const bool blue = GameRoomMgr::Exist() && GameRoomMgr::Inst()->MyCamp == Camp::Blue;
    ScoreText = blue ? fmt::format("{}:{}", BlueScore, RedScore) : fmt::format("{}:{}", RedScore, BlueScore);
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(ScoreText);
}

void GameCtl_ScoreChallenge::OnEventCall(std::uint8_t eventCode, const engine::Value&, std::int32_t) {
    // Events with other codes end here and are not passed on to the base class.
    if (eventCode != kEnteringOvertime)
        return;
    BattlefieldMsgNotifier::Inst()->ShowGameInfoUseGameModeRes(LanguageManager::GetValue("PVPOverTime"),
                                                               LanguageManager::GetValue("PVPOverTimeInfo"), 0.0f);
}

} // namespace Zarn
