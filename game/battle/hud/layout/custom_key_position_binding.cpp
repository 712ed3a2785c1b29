/*
 * Places the HUD's controls in one pass of Setup, which runs when the component is enabled and
 * again from OnLateFrame once the screen size differs from the one last placed for. For each
 * control the saved place and scale are applied first, then the inset for wide screens, and last
 * the lift off the plane's zone, which is measured on the screen from the result. The second chip
 * is placed after all of them, from the first one's final place.
 */
#include "game/battle/hud/layout/custom_key_position_binding.h"

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/layout/key_position_page.h"
#include "game/battle/hud/target_rect_mgr.h"
#include "game/core/scene/transform_helper.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/widgets/layout/custom_button.h"
#include "game/ui/widgets/tools/ui_offset_pos_adapter.h"

#include <algorithm>

namespace Zarn {

// A screen of 2400 by 1080 has an aspect of 2.22, so "Network" moves 105 units right and
// "PauseBtn" 105 left; at 1920 by 1080, 1.78, nothing moves.
engine::Vector2 CustomKeyPositionBinding::GetItemRealOffset(std::string_view name, float aspect) {
    if (aspect < kWideAspect)
        return {0.0f, 0.0f};
    // The corners' controls step in from the screen's edges, where a wide phone's corners are
    // round or cut out; the flight panel moves right with the pause button's column.
    if (name == "Network" || name == "FightStatus" || name == "SpeedAndAltitude")
        return {kWideInset, 0.0f};
    if (name == "PauseBtn")
        return {-kWideInset, 0.0f};
    return {0.0f, 0.0f};
}

// The zone is sized by the height alone and centred across the width, so a wider screen doesn't
// widen it. At 1600 by 1000 it spans x 580 to 1020 and y 200 to 620.
engine::Rect CustomKeyPositionBinding::PlaneZone(float width, float height) {
    return {width * 0.5f - height * 0.22f, height * 0.2f, height * 0.44f, height * 0.42f};
}

float CustomKeyPositionBinding::LiftClearOfPlane(const engine::Rect& box, float width, float height) {
    const engine::Rect zone = PlaneZone(width, height);
    const bool meets =
        box.XMin() < zone.XMax() && zone.XMin() < box.XMax() && box.YMin() < zone.YMax() && zone.YMin() < box.YMax();
    if (!meets || box.width <= 0.0f || box.height <= 0.0f)
        return 0.0f;
    // The lift ends at the zone's top or where the box touches the screen's top, whichever is
    // nearer. On a screen 1000 high, a box from y 300 to 400 rises 320; one from 500 to 950 needs
    // 120 but gets 50. A box already past the top gets 0 and isn't pushed down.
    return std::max(0.0f, std::min(zone.YMax() - box.YMin(), height - box.YMax()));
}

void CustomKeyPositionBinding::OnLateFrame() {
    if (engine::Screen::width != _placedWidth || engine::Screen::height != _placedHeight)
        Setup();
}

void CustomKeyPositionBinding::Setup() {
    if (Trans.empty()) {
        for (const std::string_view name : ZarnGUI::KeyPositionPage::kItemNames) {
            if (engine::Transform* found = ::TransformHelper::FindChild(GetTransform(), name))
                Trans.emplace_back(found->GetGameObject().GetComponent<engine::RectTransform>());
        }
    }
    // Noted before the early return, so that OnLateFrame doesn't call Setup again every frame
    // while there is no profile.
    _placedWidth = engine::Screen::width;
    _placedHeight = engine::Screen::height;
    const auto settings = ProfileMgr::LocalSettings();
    if (!settings || !ProfileMgr::LocalUserProfile())
        return;
    const float aspect =
        engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) / engine::Screen::height : 1.0f;
    for (const engine::Ref<engine::RectTransform>& ref : Trans) {
        engine::RectTransform* rect = ref.Get();
        if (rect == nullptr)
            continue;
        const std::string& name = rect->GetGameObject().GetName();
        engine::Vector2 p{0.0f, 0.0f};
        float s = 1.0f;
        settings->GetKeyPositionInfo(name, p, s, UseDefaultLayout, true);
        rect->SetAnchoredPosition(p + GetItemRealOffset(name, aspect));
        if (name != "Network" && name != "SpeedAndAltitude") {
            if (UIOffsetPosAdapter* adapter = rect->GetGameObject().GetComponent<UIOffsetPosAdapter>())
                adapter->Refresh();
        }
        rect->GetTransform().SetLocalScale({s, s, s});
        // A button with a press animation springs back to this scale.
        if (CustomUI::CustomButton* button = rect->GetGameObject().GetComponent<CustomUI::CustomButton>())
            button->RefreshOriginalScaleAgain();
        if (name != "Network" && name != "SpeedAndAltitude" && name != "FightStatus" && name != "PauseBtn") {
            // Measured only now, since the box depends on the place and scale set above.
            const engine::Rect box = TargetRectMgr::ScreenBox(*rect);
            const float lift = LiftClearOfPlane(box, static_cast<float>(engine::Screen::width),
                                                static_cast<float>(engine::Screen::height));
            // The lift is in pixels but the anchored position is in layout units, so it is
            // converted by the control's own height in both. A control 120 units high that covers
            // 240 pixels turns a lift of 60 pixels into 30 units.
            const float local = rect->GetRect().height * s;
            if (lift > 0.0f && box.height > 0.0f && local > 0.0f)
                rect->SetAnchoredPosition(rect->GetAnchoredPosition() +
                                          engine::Vector2{0.0f, lift * local / box.height});
        }
    }
    FollowFirstChip();
}

void CustomKeyPositionBinding::FollowFirstChip() {
    engine::Transform* first = ::TransformHelper::FindChild(GetTransform(), "FightStatus");
    engine::Transform* second = ::TransformHelper::FindChild(GetTransform(), "FightStatus2");
    auto* from = first != nullptr ? first->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* to = second != nullptr ? second->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (from == nullptr || to == nullptr)
        return;
    // The offset shrinks and grows with the first chip, which keeps the gap in proportion: at
    // scale 0.5 the second stands 12 right and 59 down.
    const float s = first->GetLocalScale().x;
    to->SetAnchoredPosition(from->GetAnchoredPosition() + kSecondChipOffset * s);
    second->SetLocalScale({s, s, s});
}

} // namespace Zarn
