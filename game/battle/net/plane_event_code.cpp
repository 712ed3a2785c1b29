/*
 * Gives a one-byte room event code a readable label for log lines. A table from code to name is
 * built from the list below on first use and shared by later calls. CodeToString looks the number
 * up there and formats what it finds, and RoomClient::RaiseEvent logs the bare number when nothing
 * comes back.
 */
#include "game/battle/net/plane_event_code.h"

#include "engine/base/formatter.h"
#include "game/battle/net/code_name_table.h"

namespace Zarn {

namespace {

const CodeNameTable& EventNames() {
    // A function-local static is built once, on the first call. A constant added to PlaneEventCode
    // needs its own row here, otherwise CodeToString returns nothing for it. The strings repeat
    // the constants' spelling letter for letter, so a name seen in a log can be searched for in
    // the code.
    static const CodeNameTable names = BuildCodeNames(
        {
            {"PlayerJoinBattlefiled", PlaneEventCode::PlayerJoinBattlefiled},
            {"PlayerLeaveBattlefiled", PlaneEventCode::PlayerLeaveBattlefiled},
            {"SyncPlayerActive", PlaneEventCode::SyncPlayerActive},
            {"BattleSceneLoaded", PlaneEventCode::BattleSceneLoaded},
            {"LoadingSceneUnloaded", PlaneEventCode::LoadingSceneUnloaded},
            {"PrepareToRejoinGroup", PlaneEventCode::PrepareToRejoinGroup},
            {"UpdateDamageContent", PlaneEventCode::UpdateDamageContent},
            {"UpdateUnitDatas", PlaneEventCode::UpdateUnitDatas},
            {"UpdateChangedUnitDatas", PlaneEventCode::UpdateChangedUnitDatas},
            {"StartLoadBattlefield", PlaneEventCode::StartLoadBattlefield},
            {"UpdateUnitData", PlaneEventCode::UpdateUnitData},
            {"UnitJoinBattlefield", PlaneEventCode::UnitJoinBattlefield},
            {"UnitsJoinBattlefield", PlaneEventCode::UnitsJoinBattlefield},
            {"SwitchWeapon", PlaneEventCode::SwitchWeapon},
            {"SerializeData", PlaneEventCode::SerializeData},
            {"EnteringOvertime", PlaneEventCode::EnteringOvertime},
            {"ApplyDamage", PlaneEventCode::ApplyDamage},
            {"CannonFire", PlaneEventCode::CannonFire},
            {"MissileFire", PlaneEventCode::MissileFire},
            {"SyncTime", PlaneEventCode::SyncTime},
            {"EventResponse", PlaneEventCode::EventResponse},
            {"SetMissileTargetNull", PlaneEventCode::SetMissileTargetNull},
            {"SetHavTargetMissileOnDestroy", PlaneEventCode::SetHavTargetMissileOnDestroy},
            {"Broadcast", PlaneEventCode::Broadcast},
            {"UpdateBattlefieldInfo", PlaneEventCode::UpdateBattlefieldInfo},
            {"FetchTimestamp", PlaneEventCode::FetchTimestamp},
            {"GameOver", PlaneEventCode::GameOver},
            {"GiveUp", PlaneEventCode::GiveUp},
            {"Rematch", PlaneEventCode::Rematch},
            {"ChangeMasterClient", PlaneEventCode::ChangeMasterClient},
            {"GameOverComplete", PlaneEventCode::GameOverComplete},
            {"Debug", PlaneEventCode::Debug},
        },
        {});
    return names;
}

} // namespace

std::optional<std::string> PlaneEventCode::CodeToString(std::uint8_t code) {
    const auto it = EventNames().find(code);
    // The codes have gaps, such as 2 and 5, so a missing row is an ordinary result and not an
    // error.
    if (it == EventNames().end())
        return std::nullopt;
    // Widening the code makes it print as a number rather than a character: 24 gives
    // "[SerializeData](24)".
    return engine::Format("[{0}]({1})", std::string(it->second), static_cast<std::int32_t>(code));
}

} // namespace Zarn
