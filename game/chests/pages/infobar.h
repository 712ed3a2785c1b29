#pragma once

#include "game/core/data/int_value_range.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <functional>
#include <string>

namespace ZarnGUI {

/// One line of a chest bubble: an icon, what it is and how much, shown only when there is some.
class Infobar : public Zarn::ItemContext {
public:
    using ValueFunc = std::function<std::string()>;

    bool Active() const { return _privateActiveProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Key() const { return _privateKeyProperty.Value; }
    std::string Value() const { return _privateValueProperty.Value; }

    /// A range "min-max", or one number when both ends agree.
    void SetUp(const Zarn::IntValueRange& range, const std::string& key, const std::string& icon,
               const ValueFunc& valueFunc = {});
    /// An amount "×{0}".
    void SetUp(int amount, const std::string& key, const std::string& icon, const ValueFunc& valueFunc = {});
    void SetActive(bool active) { _privateActiveProperty.SetValue(active); }
    void SetKey(const std::string& key) { _privateKeyProperty.SetValue(key); }
    void SetIcon(const std::string& icon) { _privateIconProperty.SetValue(icon); }

private:
    void Set(const std::string& key, const std::string& icon);

    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateKeyProperty;
    Zarn::Property<std::string> _privateValueProperty;
};

} // namespace ZarnGUI
