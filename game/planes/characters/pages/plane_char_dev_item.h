/*
 * Holds the display state of one character panel as bound properties. Whoever fills the panel
 * writes through the setters, which go through SetValue, while the getters read the property's
 * current value. No property is derived from another here, so the filling code has to keep related
 * ones consistent, for instance the level with the attribute text. The plane code and the slot are
 * plain fields outside the binding.
 */
#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One of the two characters on the development page: the slot's current one (position 0) or the
/// result waiting to be taken (position 1), with its level, what it gives, and on a developed sub
/// slot the lock. A waiting result of the same type says whether it is stronger.
class PlaneCharDevItem : public Zarn::ItemContext {
public:
    /// Set on the current item when it carries the lock, for the page's lock request.
    std::string CurPlaneCode;
    // Goes together with CurPlaneCode: the two name one slot of one plane, so set both or neither.
    // Being a plain field, it announces no change.
    std::int32_t Sloat = 0;

    /// Explains what a lock does.
    void OnTapLock();

    // The string getters return copies, so changing a returned text does not alter the property;
    // only a setter does.
    std::string CharIcon() const { return _privateCharIconProperty.Value; }
    std::string CharQualityIcon() const { return _privateCharQualityIconProperty.Value; }
    std::string CharQualityBg() const { return _privateCharQualityBgProperty.Value; }
    std::string CharName() const { return _privateCharNameProperty.Value; }
    std::string CharAttrDes() const { return _privateCharAttrDesProperty.Value; }
    // Carried as a plain integer and not checked against any range here.
    std::int32_t DevelopmentedState() const { return _privateDevelopmentedStateProperty.Value; }
    // 0 for the slot's current character, 1 for the waiting result; other numbers are not
    // rejected.
    std::int32_t ItemPosition() const { return _privateItemPositionProperty.Value; }
    std::string ParticleId() const { return _privateParticleIdProperty.Value; }
    // Independent of Contrast2Other: setting the comparison does not update this flag, nor the
    // other way round.
    bool CanReplace() const { return _privateCanReplaceProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }
    std::string SubSloatTips() const { return _privateSubSloatTipsProperty.Value; }
    // Separate from LockBtnState, so a change of the lock has to set both if the button is to
    // follow it.
    bool Locked() const { return _privateLockedProperty.Value; }
    std::int32_t LockBtnState() const { return _privateLockBtnStateProperty.Value; }
    bool PaticleVisible() const { return _privatePaticleVisibleProperty.Value; }
    float AlphaChange() const { return _privateAlphaChangeProperty.Value; }
    // The comparison is stored, not computed; this item has no access to the other one, so the
    // code that fills both has to work it out.
    std::int32_t Contrast2Other() const { return _privateContrast2OtherProperty.Value; }
    std::int32_t Level() const { return _privateLevelProperty.Value; }

    // The setters pass values on without checks or formatting, so texts must arrive ready for
    // display. An empty string is stored like any other.
    void SetCharIcon(const std::string& value) { _privateCharIconProperty.SetValue(value); }
    void SetCharQualityIcon(const std::string& value) { _privateCharQualityIconProperty.SetValue(value); }
    void SetCharQualityBg(const std::string& value) { _privateCharQualityBgProperty.SetValue(value); }
    void SetCharName(const std::string& value) { _privateCharNameProperty.SetValue(value); }
    void SetCharAttrDes(const std::string& value) { _privateCharAttrDesProperty.SetValue(value); }
    // Callers holding an enum must cast it to an integer first, as the property stores a number.
    void SetDevelopmentedState(std::int32_t value) { _privateDevelopmentedStateProperty.SetValue(value); }
    void SetItemPosition(std::int32_t value) { _privateItemPositionProperty.SetValue(value); }
    void SetParticleId(const std::string& value) { _privateParticleIdProperty.SetValue(value); }
    void SetCanReplace(bool value) { _privateCanReplaceProperty.SetValue(value); }
    void SetActive(bool value) { _privateActiveProperty.SetValue(value); }
    void SetLocked(bool value) { _privateLockedProperty.SetValue(value); }
    void SetLockBtnState(std::int32_t value) { _privateLockBtnStateProperty.SetValue(value); }
    void SetPaticleVisible(bool value) { _privatePaticleVisibleProperty.SetValue(value); }
    // Not clamped to the range 0 to 1.
    void SetAlphaChange(float value) { _privateAlphaChangeProperty.SetValue(value); }
    void SetContrast2Other(std::int32_t value) { _privateContrast2OtherProperty.SetValue(value); }
    void SetLevel(std::int32_t value) { _privateLevelProperty.SetValue(value); }

private:
    // Private so that writes from outside go through the setters and thus through SetValue, rather
    // than straight to Value.
    Zarn::Property<std::string> _privateCharIconProperty;
    Zarn::Property<std::string> _privateCharQualityIconProperty;
    Zarn::Property<std::string> _privateCharQualityBgProperty;
    Zarn::Property<std::string> _privateCharNameProperty;
    Zarn::Property<std::string> _privateCharAttrDesProperty;
    Zarn::IntProperty _privateDevelopmentedStateProperty;
    Zarn::IntProperty _privateItemPositionProperty;
    Zarn::Property<std::string> _privateParticleIdProperty;
    Zarn::BoolProperty _privateCanReplaceProperty;
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privateSubSloatTipsProperty;
    Zarn::BoolProperty _privateLockedProperty;
    Zarn::IntProperty _privateLockBtnStateProperty;
    Zarn::BoolProperty _privatePaticleVisibleProperty;
    Zarn::FloatProperty _privateAlphaChangeProperty;
    Zarn::IntProperty _privateContrast2OtherProperty;
    Zarn::IntProperty _privateLevelProperty;
};

} // namespace ZarnGUI
