/*
 * Turns a blueprint class and its count into the texts, icon and colour of one row, and switches
 * the row on.
 */
#include "game/chests/pages/least_bp_item.h"

#include "game/core/text/number_text.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void LeastBpItem::SetUp(const std::string& category, int count) {
    _privateBpNumProperty.SetValue(Zarn::NumberText::Amount(count));
    _privateBpNameProperty.SetValue(Zarn::LocalizeUtils::GetBpTypeName(std::string_view(category)));
    _privateBpIconProperty.SetValue(Zarn::UIDataUtils::GetFreeChestBlueprintIcon(std::string_view(category)));
    // A category that does not parse keeps the colour set before, while its name and icon are
    // still looked up from the raw string.
    if (const auto parsed = Zarn::ParsePlaneCategory(category))
        _privateBpColorProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIconColor(*parsed));
    _privateActiveProperty.SetValue(true);
}

} // namespace ZarnGUI
