/*
 * Turns deadly hits into lines of the feed. Construct clears both panels and subscribes to the
 * damage broadcast, and Release removes the same listener. UnitDecreaseHP looks the units up on
 * the battlefield, lets KillMessage choose the words and hands a line that isn't empty to the
 * panel for the victim's side. KillMessage and PlayerDownMessage both ask IsCrash, so a death
 * counts as a crash in both or in neither.
 */
#include "game/battle/hud/kill_info_mgr.h"

#include "engine/text/rich_text.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/hud/kill_info.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/npc_plane_agent.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/net/room_table.h"
#include "game/core/base/messenger.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

/// Deaths that no weapon caused: the plane flew into something.
bool IsCrash(std::uint8_t source) {
    // The raw byte is cast unchecked; a value that matches none of these cases, even one the enum
    // doesn't name, counts as a weapon.
    switch (static_cast<DamageSource>(source)) {
    case DamageSource::Unknown:
    case DamageSource::Bomb:
    case DamageSource::Plane:
    case DamageSource::Terrain:
        return true;
    default:
        return false;
    }
}

// A null unit fails both casts and gives None, which is how a crash, having no attacker, passes
// through UnitDecreaseHP.
KillInfoMgr::Party PartyOf(const Unit* unit) {
    if (dynamic_cast<const PlayerAgent*>(unit) != nullptr)
        return KillInfoMgr::Party::Player;
    if (dynamic_cast<const NPCPlaneAgent*>(unit) != nullptr)
        return KillInfoMgr::Party::Computer;
    return KillInfoMgr::Party::None;
}

std::string NickNameOf(const Unit* unit) {
    if (const auto* player = dynamic_cast<const PlayerAgent*>(unit))
        return engine::RichText::Plain(player->NickName());
    // A computer pilot's call-sign comes with its unit's data, when the room gives it one.
    return unit != nullptr
               ? engine::RichText::Plain(RoomTable::Read<std::string>(unit->UnitData, CloudMsgKey::NickName))
               : std::string();
}

} // namespace

void KillInfoMgr::Construct() {
    HideAll();
    Messenger<BroadcastDamageData>::AddListener(CloudMsgBridge_Offline::kUnitDecreaseHP,
                                                {this, &KillInfoMgr::UnitDecreaseHP});
}

void KillInfoMgr::Release() {
    Messenger<BroadcastDamageData>::RemoveListener(CloudMsgBridge_Offline::kUnitDecreaseHP,
                                                   {this, &KillInfoMgr::UnitDecreaseHP});
}

void KillInfoMgr::ShowKillInfo(bool left, std::string text) {
    const engine::Ref<KillInfo>& panel = left ? LeftKillInfo : RightKillInfo;
    if (panel)
        panel->Show(std::move(text));
}

void KillInfoMgr::HideAll() {
    if (RightKillInfo)
        RightKillInfo->Hide();
    if (LeftKillInfo)
        LeftKillInfo->Hide();
}

// The line depends on who the two parties are. Player against computer, computer against player
// and player against player each give a "Killed" line with the attacker's name first; any other
// pairing, such as two computers or a None, falls through to the empty string.
std::string KillInfoMgr::KillMessage(std::uint8_t damageSource, Party victim, const std::string& victimName,
                                     Party attacker, const std::string& attackerName, GameMode roomMode) {
    // Crashes are settled first, because their attacker is None and would match no pairing below.
    if (IsCrash(damageSource)) {
        if (victim != Party::Player)
            return {};
        return LanguageManager::GetValue("Crashed", victimName);
    }
    // A computer pilot goes by its call-sign; one the room names none for by what it is.
    const auto aiName = [roomMode](const std::string& callSign) {
        return !callSign.empty() ? callSign
                                 : LanguageManager::GetValue(roomMode == GameMode::CLG_SC ? "Wingman" : "EnemyPlane");
    };
    if (attacker == Party::Player && victim == Party::Computer)
        return LanguageManager::GetValue("Killed", attackerName, aiName(victimName));
    if (victim == Party::Player && attacker == Party::Computer)
        return LanguageManager::GetValue("Killed", aiName(attackerName), victimName);
    if (victim == Party::Player && attacker == Party::Player)
        return LanguageManager::GetValue("Killed", attackerName, victimName);
    return {};
}

std::string KillInfoMgr::PlayerDownMessage(std::uint8_t damageSource) {
    return LanguageManager::GetValue(IsCrash(damageSource) ? "PlayerCrashed" : "PlayerShotDown");
}

// Handles each broadcast of lost health but goes on only for a deadly one in an online game with a
// battlefield. A victim that can't be found ends it without a line.
void KillInfoMgr::UnitDecreaseHP(BroadcastDamageData data) {
    if (!BattleContext::IsOnlineGame() || data.Deadly == 0 || !BattlefieldMgr::Exist())
        return;
    const BattlefieldMgr& field = *BattlefieldMgr::Inst();
    const Unit* victim = field.GetUnit(data.HashCode);
    if (victim == nullptr)
        return;
    const Unit* attacker = nullptr;
    // A crash needs no attacker, so the lookup is left out and the pointer stays null. For a
    // weapon an unknown attacker drops the line, as there would be nobody to name.
    if (!IsCrash(data.DamageSource)) {
        attacker = field.GetUnit(data.AttackHashCode);
        if (attacker == nullptr)
            return;
    }
    const GameMode mode = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetGameMode() : GameMode::Null;
    const std::string text = KillMessage(data.DamageSource, PartyOf(victim), NickNameOf(victim), PartyOf(attacker),
                                         NickNameOf(attacker), mode);
    if (text.empty())
        return;
    const Camp myCamp = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->MyCamp : Camp::Null;
    // The flag means left: a victim of another camp gives true and the left panel, one of the
    // player's own camp gives false and the right.
    ShowKillInfo(victim->Camp != myCamp, text);
}

} // namespace Zarn
