/*
 * Late each frame, the alpha of the canvas group on this object is set to 0 or 1 from the pages
 * open at that moment.
 */
#include "game/battle/hud/overlay_under_pop_up.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

const std::vector<std::string>& OverlayUnderPopUp::OverTheFight() {
    static const std::vector<std::string> pages{"HUDTutorialPage_View", "BattlefieldGuideDialog"};
    return pages;
}

bool OverlayUnderPopUp::Covered() {
    return ZarnGUI::PageMgr::AnyPopPageOn(OverTheFight()) || ZarnGUI::PageMgr::IsPageActive(kLayoutEditor);
}

void OverlayUnderPopUp::OnLateFrame() {
    auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
        return;
    // No state is kept between frames, so the overlay returns without waiting for a page to report
    // its closing.
    group->SetAlpha(Covered() ? 0.0f : 1.0f);
}

} // namespace Zarn
