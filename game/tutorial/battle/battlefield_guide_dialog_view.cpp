/*
 * Runs the guide dialog from static calls and keeps it off the battle's controls. ShowDialog
 * either opens the page and lets the figure in, or fades the box out and back with the new line;
 * DismissDialog plays the way out before it hides the page. Both find the live page through
 * pageObj, which is set when the page object is created. Separately, each late frame measures the
 * figure, the box and the controls in one space, asks ClearShift for the target and moves the
 * guide towards it.
 */
#include "game/tutorial/battle/battlefield_guide_dialog_view.h"

#include "engine/input/gestures/gesture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/input/ext_gestures.h"
#include "game/tutorial/battle/battlefield_guide_dialog_tween_ctl.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ZarnGUI {

namespace {

constexpr const char* kBringInFigureClip = "Dialog_BringInFigure";

/// Whether a UI control lies under the screen point, so that a tap there belongs to it.
bool OverUI(engine::Vector2 position) {
    engine::EventSystem* system = engine::EventSystem::Current();
    // Without an event system no control can claim the tap, so it counts as being off the UI.
    if (system == nullptr)
        return false;
    engine::PointerEventData pointer;
    pointer.eventSystem = system;
    pointer.position = position;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    return !hits.empty();
}

/// Grows `bounds` by the corners of `rect`, taken into `space` after moving them by `offset`.
void Include(engine::Rect& bounds, bool& any, const engine::RectTransform& rect, const engine::Transform& space,
             engine::Vector3 offset) {
    // The offset is taken away from each world corner: with a slide of 500 to the right, a corner
    // at 700 counts as 200. A turned rectangle yields the upright box around its corners.
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        const engine::Vector3 p = space.InverseTransformPoint(corner - offset);
        // The first corner starts the bounds; growing them from an empty rectangle would always
        // draw in the origin.
        if (!any) {
            bounds = {p.x, p.y, 0.0f, 0.0f};
            any = true;
            continue;
        }
        bounds = engine::Rect::MinMaxRect(std::min(bounds.XMin(), p.x), std::min(bounds.YMin(), p.y),
                                          std::max(bounds.XMax(), p.x), std::max(bounds.YMax(), p.y));
    }
}

/// The rectangle of an object and everything shown in it (a button's caption hangs below it).
void IncludeShown(engine::Rect& bounds, bool& any, engine::Transform& node, const engine::Transform& space,
                  engine::Vector3 offset) {
    // A hidden node ends the walk for everything below it as well.
    if (!node.GetGameObject().IsActiveInHierarchy())
        return;
    if (const auto* rect = node.GetGameObject().GetComponent<engine::RectTransform>())
        Include(bounds, any, *rect, space, offset);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        IncludeShown(bounds, any, node.GetChild(i), space, offset);
}

/// Where the battle's controls stand, each with its captions, in `space`: at their places on the
/// screen, also while the lesson has them slid away, since they come back there.
std::vector<engine::Rect> BattleControls(const engine::Transform& space) {
    std::vector<engine::Rect> controls;
    auto* hud = dynamic_cast<Zarn::HUDPage*>(PageMgr::GetExistedPage(Zarn::HUDPage::kPageName));
    // Without a HUD on screen there is nothing to avoid, and the empty list makes ClearShift
    // return 0, the resting place.
    if (hud == nullptr || !hud->GetGameObject().IsActiveInHierarchy())
        return controls;
    for (const engine::Ref<engine::Transform>& group :
         {hud->Joysticks, hud->LeftSpeedBtns, hud->RightSpeedBtns, hud->FireBtns}) {
        if (!group || !group->GetGameObject().IsActiveInHierarchy())
            continue;
        // A group at rest stands at its parent's origin.
        const engine::Transform* parent = group->GetParent();
        // How far the group has slid from its parent's origin, in world units; Include takes it
        // off, so the guide does not move while the controls slide in and out.
        const engine::Vector3 slid = parent != nullptr
                                         ? group->GetPosition() - parent->TransformPoint(engine::Vector3::Zero())
                                         : engine::Vector3::Zero();
        // Each child gets a rectangle of its own, since one around the whole group would also
        // block the gaps between its controls.
        for (std::size_t i = 0; i < group->ChildCount(); ++i) {
            engine::Rect bounds;
            bool any = false;
            IncludeShown(bounds, any, group->GetChild(i), space, slid);
            // A child that shows nothing adds no rectangle; otherwise an empty one would stand at
            // the origin as a control.
            if (any)
                controls.push_back(bounds);
        }
    }
    return controls;
}

} // namespace

// The least clearing shift is either 0 or one that brings a part's left edge up against a
// control's clearance, so trying those is enough. A part from 0 to 200 and a control from 100 to
// 180 at the same height give 180 + 16 - 0 = 196.
float BattlefieldGuideDialog_View::ClearShift(const std::vector<engine::Rect>& parts,
                                              const std::vector<engine::Rect>& controls, float roomRight) {
    // The shifts worth trying: none, and each one that puts a part just right of a control.
    std::vector<float> shifts{0.0f};
    for (const engine::Rect& part : parts)
        for (const engine::Rect& control : controls)
            if (const float shift = control.XMax() + kControlClearance - part.XMin(); shift > 0.0f)
                shifts.push_back(shift);
    // Rising order makes the first shift that clears the least one.
    std::sort(shifts.begin(), shifts.end());
    // The parts move together, so one shift must suit them all; a shift that frees the figure may
    // push the box onto another control.
    const auto clears = [&](float shift) {
        for (const engine::Rect& part : parts) {
            const float left = part.XMin() + shift;
            const float right = std::min(part.XMax() + shift, roomRight - kControlClearance);
            // Right of the screen's clearance a part is cut off. With the room ending at 1000 the
            // cut is at 984: a box 900 wide starting at 0 keeps 684 at shift 300, which is enough,
            // but 584 at shift 400, which is less than 640. A part narrower than 640 must keep its
            // whole width.
            if (right - left < std::min(part.width, kNarrowestBox))
                return false;
            const engine::Rect placed{left, part.y, right - left, part.height};
            for (const engine::Rect& control : controls) {
                // The control grown by the clearance on all four sides, so a part passing just
                // above or below it is held off too.
                const engine::Rect kept{control.x - kControlClearance, control.y - kControlClearance,
                                        control.width + 2.0f * kControlClearance,
                                        control.height + 2.0f * kControlClearance};
                if (placed.Overlaps(kept))
                    return false;
            }
        }
        return true;
    };
    for (const float shift : shifts)
        if (clears(shift))
            return shift;
    // No shift works, so the guide stays at its resting place, over a control if need be.
    return 0.0f;
}

void BattlefieldGuideDialog_View::OnLateFrame() {
    // The first late frame after enabling puts the guide in place at once; later frames glide.
    KeepClearOfControls(_snapNext);
    _snapNext = false;
}

void BattlefieldGuideDialog_View::KeepClearOfControls(bool snap) {
    if (!tweenCtl || !tweenCtl->role || !tweenCtl->dialog)
        return;
    auto* anim = tweenCtl->GetGameObject().GetComponent<engine::RectTransform>();
    auto* box = tweenCtl->dialog->GetGameObject().GetComponent<engine::RectTransform>();
    auto* room = GetGameObject().GetComponent<engine::RectTransform>();
    if (anim == nullptr || box == nullptr || room == nullptr)
        return;
    // The layout's own position and width are noted once, before this method first changes them.
    // Read again later, a shifted place would pass for the resting one and the shift would add up.
    if (_boxWidth <= 0.0f) {
        _restPosition = anim->GetAnchoredPosition();
        _boxWidth = box->GetSizeDelta().x;
    }
    // Everything in the guide's own space as it stands unshifted, with the figure where it
    // comes to rest and the box at its full width.
    const engine::Transform& space = anim->GetTransform();
    // How far the guide already stands from rest, worked out from its position and not stored.
    const float shifted = anim->GetAnchoredPosition().x - _restPosition.x;
    engine::Transform& role = *tweenCtl->role;
    // The way the figure still has to its resting place, in world space. At local x 400, on its
    // way to -236, it is 636 too far right; taking that off measures it as if it had arrived.
    const engine::Vector3 rolling = anim->GetTransform().TransformPoint(role.GetLocalPosition()) -
                                    anim->GetTransform().TransformPoint(tweenCtl->figurePosTo);
    engine::Rect figure, speech, screen;
    bool any = false;
    IncludeShown(figure, any, role, space, rolling);
    if (!any)
        return;
    any = false;
    // Include and not IncludeShown, so that the box is counted while it is still hidden during the
    // figure's entry.
    Include(speech, any, *box, space, engine::Vector3::Zero());
    // The last frame may have narrowed the box; judging by that width would hide how much room the
    // full box needs.
    speech.width = _boxWidth;
    any = false;
    Include(screen, any, *room, space, engine::Vector3::Zero());
    // The space moves along with the guide, so fixed things seem to move the other way: with the
    // guide 100 to the right, a control at 300 reads 200. Adding the shift gives 300 again, and
    // the target does not depend on where the guide stands now.
    screen.x += shifted;
    std::vector<engine::Rect> controls = BattleControls(space);
    for (engine::Rect& control : controls)
        control.x += shifted;
    const float shift = ClearShift({figure, speech}, controls, screen.XMax());
    // An infinite step lets the clamp below pass the whole distance. Otherwise a frame of 0.02 s
    // allows 3000 * 0.02 = 60 units, in real time, so the guide also moves aside while the battle
    // is paused.
    const float step =
        snap ? std::numeric_limits<float>::infinity() : kMoveAsideSpeed * engine::Time::UnscaledDeltaTime();
    const float now = shifted + std::clamp(shift - shifted, -step, step);
    anim->SetAnchoredPosition({_restPosition.x + now, _restPosition.y});
    // Reckoned from where the guide is now and not from its target, so the box fits during the
    // glide too. With the screen ending at 1000 and the box's left edge at 200, 1000 - 16 - 200 =
    // 784 remain; the next line never goes below 640, or below the full width if that is less.
    const float width = std::min(_boxWidth, screen.XMax() - kControlClearance - (speech.XMin() + now));
    box->SetSizeDelta({std::max(width, std::min(_boxWidth, kNarrowestBox)), box->GetSizeDelta().y});
}

BattlefieldGuideDialog_View* BattlefieldGuideDialog_View::Page() {
    return pageObj.Get();
}

void BattlefieldGuideDialog_View::OnObjectCreated() {
    AbstractPage::OnObjectCreated();
    pageObj = this;
}

void BattlefieldGuideDialog_View::OnObjectDestroyed() {
    AbstractPage::OnObjectDestroyed();
    // Cleared only by the page it points to, so the end of an old page does not drop a newer one.
    if (pageObj.Get() == this)
        pageObj = nullptr;
}

void BattlefieldGuideDialog_View::OnEnabled() {
    // A guide that has just come up should not be seen gliding in from its former place.
    _snapNext = true;
    // Bound to being enabled and paired with OnDisabled, so a hidden guide does not answer taps.
    Zarn::ExtGestures::OnTapEvt.Add({this, &BattlefieldGuideDialog_View::OnTapBackground});
}

void BattlefieldGuideDialog_View::OnDisabled() {
    Zarn::ExtGestures::OnTapEvt.Remove({this, &BattlefieldGuideDialog_View::OnTapBackground});
}

void BattlefieldGuideDialog_View::ShowDialog(const std::string& text, std::function<void()> onTapBg) {
    ShowDialog(text, std::move(onTapBg), nullptr, std::string());
}

void BattlefieldGuideDialog_View::ShowDialog(const std::string& text, std::function<void()> onTapBg,
                                             std::function<void()> onTapRightBtn, const std::string& rightBtnText) {
    BattlefieldGuideDialog_View* shown = Page();
    if (shown != nullptr && shown->GetGameObject().IsActiveSelf() && shown->tweenCtl) {
        // The figure stays; only the speech box goes and comes back with the new line.
        const engine::Ref<BattlefieldGuideDialog_View> self(shown);
        // The line and its actions change once the box has faded out, so the old box is not seen
        // with new words. The page may go in the meantime, hence the checked reference and the
        // captured copies.
        shown->tweenCtl->HideDialog([self, text, onTapBg, onTapRightBtn, rightBtnText] {
            if (!self)
                return;
            self->SetParam(text, onTapBg, onTapRightBtn, rightBtnText);
            if (self->tweenCtl)
                self->tweenCtl->ShowDialog();
        });
        return;
    }
    const auto param = PageParam::Hash("block", true, "alpha", 0.0f, "activeCollider", false);
    auto* page = dynamic_cast<BattlefieldGuideDialog_View*>(PageMgr::ShowPopPage(kPageName, param.get()));
    if (page == nullptr)
        return;
    // Set before the animation starts, so the words and the button are in place when the box
    // lights up half a second later.
    page->SetParam(text, std::move(onTapBg), std::move(onTapRightBtn), rightBtnText);
    if (!page->tweenCtl)
        return;
    page->tweenCtl->Hide(false);
    Zarn::UnitsAudioHelper::PlayeUIClip(kBringInFigureClip);
    const engine::Ref<Zarn::BattlefieldGuideDialogTweenCtl> ctl(page->tweenCtl);
    page->tweenCtl->BringInFigure([ctl] {
        if (ctl)
            ctl->ShowDialog();
    });
}

void BattlefieldGuideDialog_View::DismissDialog() {
    BattlefieldGuideDialog_View* page = Page();
    if (page == nullptr || !page->GetGameObject().IsActiveSelf())
        return;
    // Without a visible figure there is no way out to play, so the page goes at once.
    if (!page->tweenCtl || !page->tweenCtl->IsActive()) {
        page->Hide(false);
        return;
    }
    const engine::Ref<BattlefieldGuideDialog_View> self(page);
    // One after the other: the box fades, then the figure slides out, then the page hides. Hiding
    // it sooner would cut the movements short.
    page->tweenCtl->HideDialog([self] {
        if (!self || !self->tweenCtl)
            return;
        self->tweenCtl->BringOutFigure([self] {
            if (self)
                self->Hide(false);
        });
    });
}

void BattlefieldGuideDialog_View::SetParam(const std::string& text, std::function<void()> onTapBg,
                                           std::function<void()> onTapRightBtn, const std::string& rightBtnText) {
    if (label_msg)
        label_msg->SetText(text);
    _ResetBtnHandle(std::move(onTapBg), std::move(onTapRightBtn), rightBtnText);
}

// Both actions are replaced together, so none from the previous line survives. A line without a
// right action hides the button, which is how the short ShowDialog gets rid of it.
void BattlefieldGuideDialog_View::_ResetBtnHandle(std::function<void()> onTapBg, std::function<void()> onTapRightBtn,
                                                  const std::string& rightBtnText) {
    onTapBgHandle = std::move(onTapBg);
    onTapRightBtnHandle = std::move(onTapRightBtn);
    if (label_rightBtnTxt)
        label_rightBtnTxt->SetText(rightBtnText);
    if (rightBtn)
        rightBtn->SetActive(static_cast<bool>(onTapRightBtnHandle));
}

std::string BattlefieldGuideDialog_View::Message() const {
    return label_msg ? label_msg->GetText() : std::string();
}

void BattlefieldGuideDialog_View::OnTapContinue() {
    // A line shown without an action ignores taps and stays up.
    if (onTapBgHandle)
        onTapBgHandle();
}

void BattlefieldGuideDialog_View::OnTapRightBtn() {
    if (onTapRightBtnHandle)
        onTapRightBtnHandle();
}

void BattlefieldGuideDialog_View::OnTapBackground(engine::TapGesture& gesture) {
    if (!Zarn::CameraManager::Exist() || !Zarn::CameraManager::Inst()->UICamera)
        return;
    // Taps over a control, the guide's own right button among them, are left to that control and
    // do not also continue the guide.
    if (!OverUI(gesture.position))
        OnTapContinue();
}

} // namespace ZarnGUI
