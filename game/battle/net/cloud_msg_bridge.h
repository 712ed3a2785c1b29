#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace Zarn {

class UnitHierarchyKeeper;
struct UnitPos;

struct CannonFireData;
struct DamageData;
struct MissileFireData;
struct UnTrackData;
class CloudMsgBridge_Offline;
class CloudMsgBridge_Online;

/// The one path by which weapons and collisions report shots, hits and missile events, without
/// knowing whether the battle runs online or offline.
class ICloudMsgBridge {
public:
    virtual ~ICloudMsgBridge() = default;
    virtual void MissileFire(const MissileFireData& data) = 0;
    virtual void CannonFire(const CannonFireData& data) = 0;
    virtual void ApplyDamage(const DamageData& data) = 0;
    virtual void SetMissileTargetNull(const UnTrackData& data) = 0;
    virtual void SetHavTargetMissileOnDestroy(const UnTrackData& data) = 0;
};

/// Online every report is a room event, and the room's plugin decides what it does.
class CloudMsgBridge_Online final : public ICloudMsgBridge {
public:
    void MissileFire(const MissileFireData& data) override;
    void CannonFire(const CannonFireData& data) override;
    void ApplyDamage(const DamageData& data) override;
    void SetMissileTargetNull(const UnTrackData& data) override;
    void SetHavTargetMissileOnDestroy(const UnTrackData& data) override;
};

/// Offline the outcome is decided here, at once, on the local units: damage lands, kills kill,
/// and missile locks are tracked for the player's warnings. A missile's hit counts once (by its
/// attacker and fire id), and a crash once per life of the unit (by its death count), however
/// often it is reported.
class CloudMsgBridge_Offline final : public ICloudMsgBridge {
public:
    static constexpr const char* kUnitDecreaseHP = "UnitDecreaseHP";

    void MissileFire(const MissileFireData& data) override;
    void CannonFire(const CannonFireData&) override {}
    void ApplyDamage(const DamageData& data) override;
    void SetMissileTargetNull(const UnTrackData& data) override;
    void SetHavTargetMissileOnDestroy(const UnTrackData& data) override;

    /// "12_7" for unit 12's shot 7.
    static std::string getPlayerFireIdKey(std::uint8_t hashCode, std::int16_t fireId);
    /// Forgets which hits were counted; a new battle's fire ids start again.
    static void ForgetAppliedDamage();

private:
    /// False for a report already counted.
    static bool CountOnce(const DamageData& data);

    static inline std::set<std::pair<std::uint8_t, std::int16_t>> _missileHits;
    static inline std::set<std::pair<std::uint8_t, std::uint8_t>> _terrainHits;
};

/// Chooses the bridge of the moment: offline while the relay client runs offline. It also makes
/// the units of an offline battle, from the player's own data or a mission's unit entry.
class CloudContainer {
public:
    ICloudMsgBridge& MsgBridge();

    /// The local player's plane; null when it could not be made.
    UnitHierarchyKeeper* CreatePlayerPlane(const std::string& planeCode, const std::string& activeCannon,
                                           const std::string& activeMissile, engine::Vector3 position,
                                           engine::Vector3 rotation, std::uint8_t lifeCount);
    /// A computer or ground unit; null for a kind without a unit or when it could not be made.
    UnitHierarchyKeeper* CreateUnit(const UnitPos& unitPos);

private:
    CloudMsgBridge_Offline _offlineMsgBridge;
    CloudMsgBridge_Online _onlineMsgBridge;
};

/// The battle's services that live for the whole run.
class Game {
public:
    static CloudContainer& Container();
};

} // namespace Zarn
