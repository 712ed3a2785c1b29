#pragma once

#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

class EquipmentAttrWrapper;
class PlayerPlaneAction;
class PremiumSnapshot;
class TechPropertyWrapper;
struct CannonProperty;
struct MissileProperty;
struct PlaneProperty;

/// Turns a plane's state into the numbers a battle flies with. The player's plane goes through
/// the attribute calculator with its equipment, technology, premiums, level and characters;
/// computer planes take their grade's row of the AI attribute table. The spy campaign flies a
/// plane the level prescribes, whose agility, armour and speed come from a computer plane grade.
class PropertyCfg {
public:
    using TechLevels = std::map<std::int32_t, std::int32_t>;
    using CharValues = std::shared_ptr<const PlaneAttrValues>;

    /// What a plane takes into battle. A free weapon is absent when the plane's own weapon is it.
    struct PlaneRecords {
        std::shared_ptr<PlaneProperty> plane;
        std::shared_ptr<MissileProperty> missile;
        std::shared_ptr<CannonProperty> cannon;
        std::shared_ptr<MissileProperty> freeMissile;
        std::shared_ptr<CannonProperty> freeCannon;
    };

    /// Re-configures a live player plane in place from the profiles, keeping its level.
    static void ConfigPlayer(PlayerPlaneAction& player, std::int32_t gameMode, bool needReset);
    static PlaneRecords ConfigPlane(const std::string& planeName, std::int32_t planeLevel, const std::string& missile,
                                    const std::string& cannon, const TechLevels* tech,
                                    const std::vector<std::string>& equipList,
                                    const std::vector<std::string>& strengthenEquip,
                                    std::shared_ptr<const PremiumSnapshot> premiumSnapshot, std::int32_t gameMode,
                                    CharValues charAffecteds);
    static std::shared_ptr<PlaneProperty> ConfigPlaneProperty(const std::string& planeCode,
                                                              std::shared_ptr<const EquipmentAttrWrapper> equip,
                                                              std::shared_ptr<const TechPropertyWrapper> tech,
                                                              std::shared_ptr<const PremiumSnapshot> premiumSnapshot,
                                                              std::int32_t planeLevel, std::int32_t gameMode,
                                                              CharValues charAffecteds);
    static std::shared_ptr<MissileProperty>
    ConfigMissilePropertyToAir(const std::string& planeCode, std::shared_ptr<const EquipmentAttrWrapper> equip,
                               std::shared_ptr<const TechPropertyWrapper> tech, const std::string& missileCode,
                               std::int32_t missileCount, std::shared_ptr<const PremiumSnapshot> premiumSnapshot,
                               std::int32_t planeLevel, std::int32_t gameMode, CharValues charAffecteds);
    static std::shared_ptr<CannonProperty>
    ConfigCannonProperty(const std::string& planeCode, std::shared_ptr<const EquipmentAttrWrapper> equip,
                         std::shared_ptr<const TechPropertyWrapper> tech, const std::string& cannonCode,
                         std::int32_t cannonCount, std::shared_ptr<const PremiumSnapshot> premiumSnapshot,
                         std::int32_t planeLevel, std::int32_t gameMode, CharValues charAffecteds);
    /// The lock distance with the game mode's multiplier: longer in the player-versus-player modes.
    static float ModifyMissileLockDisByGameMode(float sourceDis, std::int32_t gameMode);
    /// A computer plane of that grade (AI id) and plane code; false (logged, nothing written) when the
    /// AI attribute table has no row at all.
    static bool ConfigAIPlaneWithSimpleAttr(std::int32_t grade, const std::string& planeCode, PlaneRecords& records);
    /// Overwrites the turn rate, hit points and speeds of `planeProperty` with those of the
    /// computer plane grade; every other field keeps its value.
    static void ConfigSpyPlane(std::int32_t grade, PlaneProperty& planeProperty);
};

} // namespace Zarn
