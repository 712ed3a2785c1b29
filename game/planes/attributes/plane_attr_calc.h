#pragma once

#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/attributes/plane_score_cfg_data.h"
#include "game/planes/attributes/tech_property_type.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/weapons/weapon_types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zarn {

class EquipmentAttrWrapper;
class PlaneBasicAttrCfgData;
class PlaneEtcInfoCfgData;
class PlaneSpecAttrCfgData;
class PlaneUpgradeAttrCfgData;
class PremiumCfgData;
class PremiumSnapshot;
class TechPropertyWrapper;
class WeaponProperty;
class WeaponPropertyCfgData;

/// Turns one plane's inputs into the final value of each attribute, and into its score. A caller
/// sets what it has (plane, technology, equipment, weapon, premiums, level, characters) and asks;
/// nothing is computed before a value is asked for, and an input not set counts as 0.
///
/// Every share is a 32-bit float combined in a fixed bracketing, so the hangar, the battle and the
/// server agree to the last bit. For the scaled attributes technology, equipment, characters and
/// premiums add fractions of the global basic value; for the chances and reductions they add
/// absolute amounts; the plane's own value, the weapon and the level always add absolutely.
///
/// The weapon adds its row's values (its extra values for `CPierceDmg` and `MElecDmg`), each active
/// premium its strength (one premium kind boosts `MDmg` and `CDmg` together), the level the level
/// table's additions for the plane's class. Tables are taken from the collection at each call, so a
/// logout or a login's new configuration never mixes with the old.
class PlaneAttrCalc {
public:
    using TechLevels = std::map<std::int32_t, std::int32_t>;
    using Values = std::shared_ptr<const PlaneAttrValues>;

    PlaneAttrCalc() = default;

    void SetPlane(const std::string& code);
    void SetPlane(const std::string& code, const PlaneEtcInfoCfgData& catalogue, PlaneSpecAttrCfgData& special);
    /// Levels by position, or none; also counts the levels for the score. Needs the plane first.
    void SetTech(const TechLevels* levels);
    /// A wrapper made once for the plane; leaves the level count as it was.
    void SetTech2(std::shared_ptr<const TechPropertyWrapper> wrapper);
    /// The installed pieces, those being strengthened (counted `strengthenModulus` times) and the
    /// modulus; no installed list means no equipment.
    void SetEquipment(const std::vector<std::string>* installed, const std::vector<std::string>* strengthened,
                      float strengthenModulus);
    void SetEquipment2(std::shared_ptr<const EquipmentAttrWrapper> wrapper);
    /// Every effect at the largest value of the equipment table.
    void SetMaxEquipment();
    /// The weapon's row; none for an empty code or one without a row.
    void SetWeapon(const std::string& weaponCode, const WeaponPropertyCfgData& weapons);
    void SetWeapon(const std::string& weaponCode);
    /// Which premiums are active; none for no premiums.
    void SetPremium(std::shared_ptr<const PremiumSnapshot> snapshot);
    /// The summed effects of the plane's characters, by attribute; none for none.
    void SetPlaneChar(Values charAffecteds);
    void SetPlaneLevel(std::int32_t level) { _planeLevel = level; }
    void SetPremiumGameModeModulus(float modulus) { _premiumGameModeModulus = modulus; }
    /// Every technology position at its maximum, the most equipment, the class's top level and the
    /// characters' most. Needs the plane first.
    void SetMax();
    /// Unset (none) counts no characters; yes counts the class's limit and four slots at the top
    /// level of quality S; no counts the plane's developed slots.
    void SetCharacterScoreRatio(std::optional<bool> isMax);
    /// Back to level 1 without technology, equipment or premiums; the rest stays.
    void Reset();

    const std::string& PlaneCode() const { return _planeCode; }
    PlaneCategory Category() const { return _planeCategory; }
    std::int32_t PlaneLevel() const { return _planeLevel; }
    std::int32_t TechUpgradeCnt() const { return _techUpgradeCnt; }

    float GetAttr(PlaneAttrType type) const;
    /// The battle set-up passes the tables it holds.
    float GetAttr(PlaneAttrType type, const PlaneBasicAttrCfgData& basic, const PremiumCfgData& premiums,
                  const PlaneUpgradeAttrCfgData& levels) const;
    float GetTechVal(PlaneAttrType type) const;
    float GetEquipVal(PlaneAttrType type) const;
    float GetWeaponVal(PlaneAttrType type) const;
    float GetPremiumVal(PlaneAttrType type, const PremiumCfgData& premiums) const;
    float GetLevelAddAttr(PlaneAttrType type, const PlaneUpgradeAttrCfgData& levels) const;
    float GetCharAffected(PlaneAttrType type) const;
    const std::shared_ptr<const WeaponProperty>& WeaponProp() const { return _weaponProp; }

    /// A partial score, or for `All` the overall score (a whole number).
    float GetPlaneScore(PlaneScoreType type) const;
    /// The partial score within its axis' range; 0 for `All`.
    float Get6DScore(PlaneScoreType type) const;
    /// The normalised scores, and in `percentages` each as a percentage with one decimal.
    std::vector<float> Get6DScoreArr(std::span<const PlaneScoreType> types, std::vector<float>& percentages) const;

    /// The technology property that feeds an attribute, `NULL_` for none.
    static TechPropertyType TechPropertyOf(PlaneAttrType type);
    /// The weapon property that feeds an attribute, `NULL_` for none.
    static WeaponPropertyType WeaponPropertyOf(PlaneAttrType type);
    /// The attribute a weapon property feeds, `None` for none: pages add a weapon's value to it.
    static PlaneAttrType WeaponPropertyTypeToPlaneAttrType(WeaponPropertyType type);

private:
    /// The tables every value reads, taken from the collection once per query.
    struct AttrTables {
        std::shared_ptr<PlaneBasicAttrCfgData> basic;
        std::shared_ptr<PremiumCfgData> premiums;
        std::shared_ptr<PlaneUpgradeAttrCfgData> levels;
        static AttrTables Take();
    };
    float PartialScore(PlaneScoreType type, const PlaneScoreCfgData& score, const AttrTables& tables) const;

    Values _attrVal;
    std::shared_ptr<const EquipmentAttrWrapper> _equipmentAttrWrapper;
    PlaneCategory _planeCategory = PlaneCategory::None;
    std::string _planeCode;
    std::int32_t _planeLevel = 1;
    Values _charAffecteds;
    std::shared_ptr<const PremiumSnapshot> _premiumSnapshot;
    std::shared_ptr<const TechPropertyWrapper> _techPropertyWrapper;
    std::int32_t _techUpgradeCnt = 0;
    float _characterScoreRatio = 0.0f;
    std::int32_t _characterTotalLevel = 0;
    float _premiumGameModeModulus = 1.0f;
    std::shared_ptr<const WeaponProperty> _weaponProp;
};

} // namespace Zarn
