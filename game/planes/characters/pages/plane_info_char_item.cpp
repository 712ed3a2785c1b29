/*
 * Writes all three bound properties of a row together, so refilling it leaves no earlier value.
 */
#include "game/planes/characters/pages/plane_info_char_item.h"

namespace ZarnGUI {

void NameValueItem::SetUp(const std::string& name, const std::string& value, bool active) {
    _privateNameProperty.SetValue(name);
    _privateValueProperty.SetValue(value);
    _privateActiveProperty.SetValue(active);
}

} // namespace ZarnGUI
