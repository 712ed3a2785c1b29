#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/weapons/weapon_property.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The weapon rows ("weaponProperty"), in the order of the file's codes, and which values the
/// weapon pages show. A text that is not an object, or a row with an unknown "Type" or an "id"
/// that is no integer, fails the load with an error for the caller.
class WeaponPropertyCfgData : public TextCfgData {
public:
    static constexpr std::string_view FreeCannon = "C1";
    static constexpr std::string_view FreeMissile = "M1";
    static constexpr std::int32_t FreeCannonId = 1;
    static constexpr std::int32_t FreeMissileId = 1;

    std::string ConfigFileName() const override { return "weaponProperty"; }

    std::shared_ptr<const WeaponProperty> GetWeaponProperty(std::string_view code) const;
    std::shared_ptr<const WeaponProperty> GetWeaponProperty(WeaponType type, std::int32_t id) const;
    /// The row's code; logs an error and gives "" when there is no row.
    std::string GetWeaponCode(WeaponType type, std::int32_t id) const;
    std::vector<std::shared_ptr<const WeaponProperty>> GetWeaponPropertyList(WeaponType type) const;
    std::vector<std::string> GetWeaponCodeList(WeaponType type) const;
    /// The values the weapon pages show for the weapon's slot; a pair counts by its value.
    std::map<WeaponPropertyType, float> GetWeaponPropertyShow(std::string_view code) const;
    /// 0 for a code without a row.
    float GetMissileMaxTraceAngle(std::string_view code) const;
    static bool IsExtProperty(WeaponPropertyType type);
    /// The free cannon and missile never run out.
    static bool IsFreeWeapon(std::string_view code) { return code == FreeCannon || code == FreeMissile; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    static constexpr std::array<WeaponPropertyType, 4> kCannonPropertyShow = {
        WeaponPropertyType::CDmg, WeaponPropertyType::CPrecision, WeaponPropertyType::CHotThreshold,
        WeaponPropertyType::CPierceDmg};
    static constexpr std::array<WeaponPropertyType, 4> kMissilePropertyShow = {
        WeaponPropertyType::MDmg, WeaponPropertyType::MSpd, WeaponPropertyType::MTraceAbility,
        WeaponPropertyType::MElecDmg};

    std::vector<std::shared_ptr<const WeaponProperty>> _weaponPropertyList;
};

} // namespace Zarn
