/*
 * Both SetUp overloads switch the row on or off by its amount first, because Set leaves the key
 * and icon untouched on a row that is off.
 */
#include "game/chests/pages/infobar.h"

#include "game/chests/pages/amount_range_text.h"
#include "game/core/text/number_text.h"

namespace ZarnGUI {

void Infobar::Set(const std::string& key, const std::string& icon) {
    if (!Active())
        return;
    SetKey(key);
    SetIcon(icon);
}

void Infobar::SetUp(const Zarn::IntValueRange& range, const std::string& key, const std::string& icon,
                    const ValueFunc& valueFunc) {
    SetActive(range.max > 0);
    // A valueFunc replaces the text only: visibility still follows the range, and the function is
    // called even for a hidden row.
    _privateValueProperty.SetValue(valueFunc ? valueFunc() : AmountRangeText(range, "-"));
    Set(key, icon);
}

void Infobar::SetUp(int amount, const std::string& key, const std::string& icon, const ValueFunc& valueFunc) {
    SetActive(amount > 0);
    _privateValueProperty.SetValue(valueFunc ? valueFunc() : Zarn::NumberText::Amount(amount));
    Set(key, icon);
}

} // namespace ZarnGUI
