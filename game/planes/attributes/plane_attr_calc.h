#pragma once

#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/attributes/plane_score_cfg_data.h"
#include "game/planes/attributes/tech_property_type.h"
#include "game/planes/catalogue/plane_category.h"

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
class TechPropertyWrapper;

/// What a plane's characters bring to its score: their slots for the player's state, and the top
/// level of quality S for the maximum.
struct PlaneCharScoreInput {
    struct Slot {
        std::int32_t CharLevel = 0;
        bool Developed = false;
    };
    std::vector<Slot> Slots;
    std::int32_t MaxQualitySLevel = 0;
};

/// Turns one plane's inputs into the final value of each attribute, and into its score. A caller
/// sets what it has (plane, technology, equipment, weapon, premiums, level, characters) and asks;
/// nothing is computed before a value is asked for, and an input not set counts as 0.
///
/// Every share is a 32-bit float combined in a fixed bracketing, so the hangar, the battle and the
/// server agree to the last bit. For the scaled attributes technology, equipment, characters and
/// premiums add fractions of the global basic value; for the chances and reductions they add
/// absolute amounts; the plane's own value, the weapon and the level always add absolutely.
///
/// The weapon, premium and level inputs are the values that their tables give for this plane, by
/// the attribute they feed: the weapon row's values (its extra values for `CPierceDmg` and
/// `MElecDmg`), the strength of each active premium (one premium kind boosts `MDmg` and `CDmg`
/// together), and the level table's additions for the plane's class at its level. Tables are taken
/// from the collection at each call, so a logout or a login's new configuration never mixes with
/// the old.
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
    void SetEquipment2(std::shared_ptr<const EquipmentAttrWrapper> wrapper);
    // PENDING(planes/equipment): SetEquipment (installed, strengthened, modulus) and SetMaxEquipment build the wrapper
    /// The weapon row's values by the attribute they feed, or none.
    void SetWeapon(Values weaponValues);
    /// The strength of each active premium by the attribute it boosts; none for no snapshot.
    void SetPremium(Values activeBoosts);
    void SetPlaneChar(Values charAffecteds);
    /// The level, with the level table's additions for the plane's class at that level.
    void SetPlaneLevel(std::int32_t level, Values levelAdditions = nullptr);
    void SetPremiumGameModeModulus(float modulus) { _premiumGameModeModulus = modulus; }
    /// Every technology position at its maximum, the given top level, and the characters' most.
    void SetMax(std::int32_t maxLevel, Values maxLevelAdditions, std::int32_t maxQualitySLevel);
    /// Unset (none) counts no characters; yes counts the class's limit and four slots at the top
    /// level; no counts the developed slots.
    void SetCharacterScoreRatio(std::optional<bool> isMax, const PlaneCharScoreInput& characters = {});
    // PENDING(planes/characters): the character slots and the top level of quality S come from the plane
    // character profile and its misc table
    /// Back to level 1 without technology, equipment or premiums; the rest stays.
    void Reset();

    const std::string& PlaneCode() const { return _planeCode; }
    PlaneCategory Category() const { return _planeCategory; }
    std::int32_t PlaneLevel() const { return _planeLevel; }
    std::int32_t TechUpgradeCnt() const { return _techUpgradeCnt; }

    float GetAttr(PlaneAttrType type) const;
    float GetAttr(PlaneAttrType type, const PlaneBasicAttrCfgData& basic) const;
    float GetTechVal(PlaneAttrType type) const;
    float GetEquipVal(PlaneAttrType type) const;
    float GetWeaponVal(PlaneAttrType type) const;
    float GetPremiumVal(PlaneAttrType type) const;
    float GetLevelAddAttr(PlaneAttrType type) const;
    float GetCharAffected(PlaneAttrType type) const;

    /// A partial score, or for `All` the overall score (a whole number).
    float GetPlaneScore(PlaneScoreType type) const;
    /// The partial score within its axis' range; 0 for `All`.
    float Get6DScore(PlaneScoreType type) const;
    /// The normalised scores, and in `percentages` each as a percentage with one decimal.
    std::vector<float> Get6DScoreArr(std::span<const PlaneScoreType> types, std::vector<float>& percentages) const;

    /// The technology property that feeds an attribute, `NULL_` for none.
    static TechPropertyType TechPropertyOf(PlaneAttrType type);
    /// Whether a weapon row can feed the attribute.
    static bool IsFedByWeapon(PlaneAttrType type);

private:
    float PartialScore(PlaneScoreType type, const PlaneScoreCfgData& score, const PlaneBasicAttrCfgData& basic) const;

    Values _attrVal;
    std::shared_ptr<const EquipmentAttrWrapper> _equipmentAttrWrapper;
    PlaneCategory _planeCategory = PlaneCategory::None;
    std::string _planeCode;
    std::int32_t _planeLevel = 1;
    Values _levelAddAttrs;
    Values _charAffecteds;
    Values _premiumSnapshot;
    std::shared_ptr<const TechPropertyWrapper> _techPropertyWrapper;
    std::int32_t _techUpgradeCnt = 0;
    float _characterScoreRatio = 0.0f;
    std::int32_t _characterTotalLevel = 0;
    float _premiumGameModeModulus = 1.0f;
    Values _weaponProp;
};

} // namespace Zarn
