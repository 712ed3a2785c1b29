#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The one-byte codes of the battle room's events, shared with the room plugins of the relay
/// server and of offline battles. They are wire values: never renumber one.
struct PlaneEventCode {
    static constexpr std::uint8_t PlayerJoinBattlefiled = 0;
    static constexpr std::uint8_t PlayerLeaveBattlefiled = 1;
    static constexpr std::uint8_t SyncPlayerActive = 3;
    static constexpr std::uint8_t BattleSceneLoaded = 4;
    static constexpr std::uint8_t LoadingSceneUnloaded = 7;
    static constexpr std::uint8_t PrepareToRejoinGroup = 8;
    static constexpr std::uint8_t UpdateDamageContent = 12;
    static constexpr std::uint8_t UpdateUnitDatas = 13;
    static constexpr std::uint8_t UpdateChangedUnitDatas = 14;
    static constexpr std::uint8_t StartLoadBattlefield = 15;
    static constexpr std::uint8_t UpdateUnitData = 16;
    static constexpr std::uint8_t UnitJoinBattlefield = 20;
    static constexpr std::uint8_t UnitsJoinBattlefield = 21;
    static constexpr std::uint8_t SwitchWeapon = 22;
    static constexpr std::uint8_t SerializeData = 24;
    static constexpr std::uint8_t EnteringOvertime = 30;
    static constexpr std::uint8_t ApplyDamage = 47;
    static constexpr std::uint8_t CannonFire = 48;
    static constexpr std::uint8_t MissileFire = 49;
    static constexpr std::uint8_t SyncTime = 50;
    static constexpr std::uint8_t EventResponse = 54;
    static constexpr std::uint8_t SetMissileTargetNull = 55;
    static constexpr std::uint8_t SetHavTargetMissileOnDestroy = 56;
    static constexpr std::uint8_t Broadcast = 60;
    static constexpr std::uint8_t UpdateBattlefieldInfo = 63;
    static constexpr std::uint8_t FetchTimestamp = 66;
    static constexpr std::uint8_t GameOver = 67;
    static constexpr std::uint8_t GiveUp = 68;
    static constexpr std::uint8_t Rematch = 69;
    static constexpr std::uint8_t ChangeMasterClient = 70;
    static constexpr std::uint8_t GameOverComplete = 71;
    static constexpr std::uint8_t Debug = 99;

    /// "[SyncTime](50)" for a named code; nothing for a number without a name.
    static std::optional<std::string> CodeToString(std::uint8_t code);
};

} // namespace Zarn
