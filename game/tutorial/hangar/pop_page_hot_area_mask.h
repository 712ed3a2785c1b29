#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/tutorial/hangar/tutorial_area_mask.h"
#include "game/ui/pages/abstract_page.h"

#include <vector>

namespace ZarnGUI {

/// The guide's mask: a tip page over everything that darkens the screen, opens a hole over the
/// control the guide points at and lets only touches inside that hole through. The hole follows
/// its control while it moves, and no list scrolls while the page is up, so the control stays put.
///
///     PageMgr::ShowTipPage(kPageName);                                  // every touch taken
///     PageMgr::ShowTipPage(kPageName, PageParam::Hash("targetRect", rect, "hideMask", false).get());
class PopPage_HotAreaMask : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_HotAreaMask";
    /// A new target becomes the hole after this long, once the page it lies in has come in.
    static constexpr float kHoleDelay = 0.5f;
    /// How often the hole checks whether its control has moved.
    static constexpr float kFollowInterval = 0.2f;

    engine::Ref<Zarn::TutorialAreaMask> areaMask;

    void OnRefresh() override;
    /// Forgets the target: every touch is taken, and the picture keeps its last hole.
    void ResetMask();
    void UpdateHotAreaPos();
    /// The control the hole lies over, or none.
    engine::RectTransform* Target() const;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine StartHotArea(engine::Ref<engine::RectTransform> target);
    engine::Routine DisableScrollRect();
    /// The control went away under the hole: the player must not be left behind a closed mask.
    void GiveWay();

    engine::RoutineHandle _routine;
    engine::Vector3 _tgtPos{0.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::ScrollRect>> _scrollRects;
};

} // namespace ZarnGUI
