#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// A character of a plane on the plane information page: its frame, icon, badge, name and what it
/// gives, dimmed while its slot is not open yet.
class PlaneInfoCharItem : public Zarn::ItemContext {
public:
    std::string CharQualityBg() const { return _privateCharQualityBgProperty.Value; }
    std::string CharIcon() const { return _privateCharIconProperty.Value; }
    std::string CharQualityIcon() const { return _privateCharQualityIconProperty.Value; }
    std::string CharName() const { return _privateCharNameProperty.Value; }
    std::string CharDes() const { return _privateCharDesProperty.Value; }
    bool Locked() const { return _privateLockedProperty.Value; }
    void SetCharQualityBg(const std::string& value) { _privateCharQualityBgProperty.SetValue(value); }
    void SetCharIcon(const std::string& value) { _privateCharIconProperty.SetValue(value); }
    void SetCharQualityIcon(const std::string& value) { _privateCharQualityIconProperty.SetValue(value); }
    void SetCharName(const std::string& value) { _privateCharNameProperty.SetValue(value); }
    void SetCharDes(const std::string& value) { _privateCharDesProperty.SetValue(value); }
    void SetLocked(bool value) { _privateLockedProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateCharQualityBgProperty;
    Zarn::Property<std::string> _privateCharIconProperty;
    Zarn::Property<std::string> _privateCharQualityIconProperty;
    Zarn::Property<std::string> _privateCharNameProperty;
    Zarn::Property<std::string> _privateCharDesProperty;
    Zarn::BoolProperty _privateLockedProperty;
};

/// A row of a name and its value, for the confirm pages that list what a piece gives.
class NameValueItem : public Zarn::ItemContext {
public:
    void SetUp(const std::string& name, const std::string& value, bool active);

    std::string Name() const { return _privateNameProperty.Value; }
    std::string Value() const { return _privateValueProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }

private:
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateValueProperty;
    Zarn::BoolProperty _privateActiveProperty;
};

} // namespace ZarnGUI
