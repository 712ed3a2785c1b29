/*
 * Tapping an item's theme mark opens the theme bubble for its plane code.
 */
#include "game/hangar/choose/plane_choose_item.h"

#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

void PlaneChooseItem::OnTapTheme() {
    PageHepler::ShowThemePlaneBubble(planeCode);
}

} // namespace ZarnGUI
