/*
 * Turns what the room and the scene report in a versus battle into HUD output. Mission start puts
 * up the score text and the mode banner; from then on the room's info updates rewrite the score,
 * and its events bring the overtime notice, the opponent-left notice and the kill gold. Scores are
 * taken as the room sends them and never counted here. Deaths arrive separately, through a
 * messenger subscription that lasts from the object's creation to its destruction.
 */
#include "game/battle/pvp/pvp_controller.h"

#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

using DieListener = Messenger<std::uint8_t, std::uint8_t>;

/// The local player's unit on the scene side, or null.
const UnitManager* LocalPlayer() {
    if (!BattlefieldUnitsMgr::Exist())
        return nullptr;
    return BattlefieldUnitsMgr::Inst()->PlayerUnitManager.Get();
}

} // namespace

void PvpController::OnObjectCreated() {
    DieListener::AddListener(UnitManager::kUnitDie, {this, &PvpController::UnitDie});
}

void PvpController::OnObjectDestroyed() {
    // Must name the same event, object and method as the subscription, or the messenger would keep
    // a listener on a destroyed controller.
    DieListener::RemoveListener(UnitManager::kUnitDie, {this, &PvpController::UnitDie});
}

void PvpController::MissionStart() {
    BaseOnlineMissileController::MissionStart();
    UIMsgAtStart();
}

void PvpController::UIMsgAtStart() {
    BattlefieldMsgNotifier& hud = *BattlefieldMsgNotifier::Inst();
    // ScoreText still holds "0:0" here unless a room update has already rewritten it.
    hud.InitFightStatus("Icon_Score", ScoreText);
    const GameRoomMgr* room = GameRoomMgr::Exist() ? GameRoomMgr::Inst() : nullptr;
    const enum ActMode act = room != nullptr ? room->MyActMode : ActMode::None;
    // An act mode's name takes precedence in the title; the description below comes from the game
    // mode in either case.
    const std::string title =
        act != ActMode::None ? LocalizeUtils::GetActModeName(act) : LocalizeUtils::GetGameModeName(GameMode);
    hud.DelayShowGameMode(title, LocalizeUtils::GetGameModeInfo(GameMode, {}));
}

void PvpController::UnitDie(std::uint8_t hashCode, std::uint8_t) {
    const UnitManager* player = LocalPlayer();
    // Deaths of other units are ignored, and so is the local player's own while the battlefield is
    // not in watching.
    if (player == nullptr || player->HashCode != hashCode || !BattlefieldMgr::Exist() ||
        !BattlefieldMgr::Inst()->IsInWatching())
        return;
    // Out of lives while the team fights on: no rejoin of this battle, only watching.
    RoomHelper::ClearLastRoom();
    ZarnGUI::PageMgr::ShowBasePage("HUDPage");
}

void PvpController::UpdateBattlefieldInfo(const engine::ByteDict& info) {
    RedScore = RoomTable::Read<std::int32_t>(info, CloudMsgKey::RedScore);
    BlueScore = RoomTable::Read<std::int32_t>(info, CloudMsgKey::BlueScore);
    // The player's own side reads first: with red at 3 and blue at 5, a blue pilot sees "5:3" and
    // a red one "3:5". Without a room the order is red first.
    const bool blue = GameRoomMgr::Exist() && GameRoomMgr::Inst()->MyCamp == Camp::Blue;
    ScoreText = blue ? fmt::format("{}:{}", BlueScore, RedScore) : fmt::format("{}:{}", RedScore, BlueScore);
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(ScoreText);
}

// Goes from medals to a rank, then looks that rank up in the mode's own gold table. The qualifying
// match shares the one-against-one table, and a mode not listed pays 0, which the caller takes as
// nothing to show.
std::int32_t PvpController::KillGold(Zarn::GameMode mode, std::int32_t medal) {
    const auto ranks = CfgDataCollection::GetTextCfg<RankEtcCfgData>();
    const std::int32_t rank = ranks->GetRank(medal);
    switch (mode) {
    case GameMode::PVP_1v1:
    case GameMode::League_Qualifying:
        return ranks->Get1v1KillGold(rank);
    case GameMode::PVP_2v2:
        return ranks->Get2v2KillGold(rank);
    case GameMode::PVP_4v4:
        return ranks->Get4v4KillGold(rank);
    default:
        return 0;
    }
}

void PvpController::NoteOpponentLeft(const engine::Value& content) {
    // One against one, the other pilot's plane flies on without its pilot: the battle says why it
    // no longer fights back. A team's battle goes on between those still in it.
    if (!GameRoomMgr::Exist() || GameRoomMgr::Inst()->GetGameMode() != GameMode::PVP_1v1 || !BattlefieldMgr::Exist())
        return;
    const UnitManager* player = LocalPlayer();
    // Content that is not a number becomes -1 and fails the range check below. The check has to
    // come before the cast, since 256 would wrap to 0 and could pick out another player.
    const std::int32_t hashCode = content.TryToInt32().value_or(-1);
    const Unit* leaver = hashCode >= 0 && hashCode <= 255
                             ? BattlefieldMgr::Inst()->GetPlayerAgent(static_cast<std::uint8_t>(hashCode))
                             : nullptr;
    // The notice is for an opponent only, so the local player's own leaving and that of anyone on
    // the same side pass silently.
    if (player == nullptr || leaver == nullptr || leaver->HashCode == player->HashCode || leaver->Camp == player->Camp)
        return;
    BattlefieldMsgNotifier::Inst()->ShowGameInfo(LanguageManager::GetValue("OppLeft"), 0.0f);
}

void PvpController::OnEventCall(std::uint8_t eventCode, const engine::Value& content, std::int32_t) {
    if (eventCode == 30) {
        BattlefieldMsgNotifier::Inst()->ShowGameInfoUseGameModeRes(LanguageManager::GetValue("PVPOverTime"),
                                                                   LanguageManager::GetValue("PVPOverTimeInfo"), 0.0f);
        return;
    }
    if (eventCode == PlaneEventCode::PlayerLeaveBattlefiled) {
        NoteOpponentLeft(content);
        return;
    }
    if (eventCode != 12)
        return;
    const UnitManager* player = LocalPlayer();
    if (player == nullptr || !GameRoomMgr::Exist())
        return;
    const GameRoomMgr& room = *GameRoomMgr::Inst();
    // Friendly battles and act modes show no kill gold, whatever the game mode's table holds.
    if (room.IsFriendlyBattle || room.ActMode != ActMode::None)
        return;
    const auto kill = content.AsObject<BroadcastDamageData>();
    // Only a deadly hit dealt by the local player goes on; other damage carried by the same event
    // ends here.
    if (!kill || kill->Deadly == 0 || kill->AttackHashCode != player->HashCode || !BattlefieldMgr::Exist())
        return;
    const Unit* victim = BattlefieldMgr::Inst()->GetPlayerAgent(kill->HashCode);
    if (victim == nullptr)
        return;
    // The rank comes from the victim's medals, read from the properties of the downed plane, not
    // from the killer's.
    const std::int32_t gold =
        KillGold(room.GetGameMode(), RoomTable::Read<std::int32_t>(victim->ActorProperties, CloudMsgKey::Medal));
    if (gold > 0)
        BattlefieldMsgNotifier::Inst()->DisplayRewardGold(gold);
}

} // namespace Zarn
