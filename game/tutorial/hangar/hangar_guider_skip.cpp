// Where the guide's skip button stands. A player finds it in one place through a whole guide: on
// the guide's own words. Where a tip says what to tap, the button rides on the tip's plate, under
// its line, and the tip, which stands clear of the page's words and buttons, keeps room for it;
// where only the guide's dialog speaks, it stands at the foot of her speech box (or, with no room
// there, at its head), on a side that hides none of the page's buttons or words. Only between
// the two, when neither is shown, does it wait in its own bottom-left corner, or the first other
// corner clear of the lit control, the dialog and the page's buttons. While it is shown it keeps
// watch, and moves again when the tip moves, a dialog slides in or the window changes shape.
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/hangar/tutorial_click_item.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Zarn {

namespace {

/// The button keeps this far from the screen's edges.
constexpr float kEdge = 16.0f;
/// Clear of the frame drawn round the lit control and of the finger beside it.
constexpr float kHoleGap = 64.0f;
/// Clear of the guide's dialog by a little air.
constexpr float kAir = 8.0f;
/// A part of the dialog fainter than this is not seen.
constexpr float kFaint = 0.2f;
/// The button's air inside the tip's plate, at its sides and foot.
constexpr float kRiderInset = 12.0f;
/// Pages whose words and buttons are the guide's own, not the page's beneath.
constexpr const char* kGuidePages[] = {"StoryDialog_View", "PopPage_HotAreaMask", "HangarGuider", "Tutorial_ClickItem"};

struct Box {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool Meets(const Box& other, float gap) const {
        return left < other.right + gap && other.left < right + gap && bottom < other.top + gap &&
               other.bottom < top + gap;
    }
    Box Shifted(float dx, float dy) const { return {left + dx, bottom + dy, right + dx, top + dy}; }
};

/// How much of `others` the box lies on, as the area of the overlaps.
float Hidden(const Box& box, const std::vector<Box>& others) {
    float area = 0.0f;
    for (const Box& c : others) {
        const float w = std::min(box.right, c.right) - std::max(box.left, c.left);
        const float h = std::min(box.top, c.top) - std::max(box.bottom, c.bottom);
        if (w > 0.0f && h > 0.0f)
            area += w * h;
    }
    return area;
}

/// Points of some other object's space, boxed in the guide's own space.
class GuideSpace {
public:
    explicit GuideSpace(const engine::RectTransform& space) : _toSpace(space.WorldToLocal()) {}

    Box Of(const engine::RectTransform& rect) const {
        Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const engine::Vector3& corner : rect.GetWorldCorners()) {
            const engine::Vector3 p = _toSpace.MultiplyPoint3x4(corner);
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }

private:
    engine::Matrix4x4 _toSpace;
};

} // namespace

void HangarGuider::PlaceSkipClearOf(const engine::RectTransform* target) {
    _skipTarget = target != nullptr ? engine::Ref<engine::RectTransform>(const_cast<engine::RectTransform&>(*target))
                                    : engine::Ref<engine::RectTransform>();
    PlaceSkip(true);
}

void HangarGuider::KeepSkipClear() {
    PlaceSkip(false);
}

bool HangarGuider::RideOnTip() {
    engine::GameObject* skip = skipGo.Get();
    Tutorial_ClickItem* finger = _uiCtrl.ExistingClickGuiderPage();
    if (finger == nullptr)
        return false;
    engine::RectTransform* plate = finger->caption.Get();
    const bool onTip = skip != nullptr && skip->IsActiveSelf() && plate != nullptr && finger->captioned &&
                       plate->GetGameObject().IsActiveInHierarchy() && plate->GetRect().width > 0.0f;
    if (!onTip) {
        finger->captionRider = {0.0f, 0.0f};
        return false;
    }
    // The plate keeps a row under its line, as wide and tall as the button, measured in its own
    // units (a tip on the map is scaled otherwise than the guide).
    engine::RectTransform& button = engine::RectTransform::Of(*skip);
    const GuideSpace space(engine::RectTransform::Of(GetGameObject()));
    const Box at = space.Of(button);
    const Box tip = space.Of(*plate);
    const float width = at.right - at.left;
    const float height = at.top - at.bottom;
    const float scale = (tip.right - tip.left) / plate->GetRect().width;
    // In whole units, so that the plate is not placed again for a rounding's sake.
    const engine::Vector2 rider{std::round(width / scale + 2.0f * kRiderInset),
                                std::round(height / scale + kRiderInset)};
    if (finger->captionRider != rider)
        finger->captionRider = rider;
    const float left = (tip.left + tip.right - width) / 2.0f;
    const float bottom = tip.top - Tutorial_ClickItem::kCaptionLine * scale - height;
    const engine::Vector2 now = button.GetAnchoredPosition();
    button.SetAnchoredPosition({now.x + left - at.left, now.y + bottom - at.bottom});
    return true;
}

void HangarGuider::OnLateFrame() {
    // A chest opening and a reward summary are moments of their own: the skip button waits
    // until they have gone, and comes back while the step still offers it.
    bool rewardUp = false;
    for (const char* page : {"PopPage_ChestAnim", "PopPage_ChestOpen", "PopPage_ChestBalance", "PopPage_ChestInclude"})
        rewardUp = rewardUp || ZarnGUI::PageMgr::IsPageActive(page);
    if (engine::GameObject* skip = skipGo.Get()) {
        if (rewardUp && skip->IsActiveSelf()) {
            _skipHeldForReward = true;
            SkipActive(false);
        } else if (!rewardUp && _skipHeldForReward) {
            _skipHeldForReward = false;
            SkipActive(!_stopTutorial && _step != TutorialStep::None && !GetSkipStage(_step).empty() &&
                       !ZarnGUI::PageMgr::IsPageActive("ConfirmPage"));
        }
    }
    // The tip moves with its control each frame; the button keeps to it.
    RideOnTip();
}

void HangarGuider::PlaceSkip(bool fromHome) {
    engine::GameObject* skip = skipGo.Get();
    if (skip == nullptr || !skip->IsActiveSelf())
        return;
    engine::RectTransform& button = engine::RectTransform::Of(*skip);
    if (!_skipHome)
        _skipHome = button.GetAnchoredPosition();
    if (fromHome)
        button.SetAnchoredPosition(*_skipHome);

    const engine::RectTransform& guide = engine::RectTransform::Of(GetGameObject());
    const GuideSpace space(guide);
    const engine::Rect rect = guide.GetRect();
    const Box screen{rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax()};

    // What the button must not hide, each with the air it keeps from it.
    struct Taken {
        Box box;
        float gap;
    };
    std::vector<Taken> taken;
    // The guide's dialog: its speaker and her speech box.
    if (auto* dialog = ZarnGUI::PageMgr::GetExistedPage(ZarnGUI::StoryDialog_View::kPageName);
        dialog != nullptr && dialog->GetGameObject().IsActiveInHierarchy()) {
        for (const char* part : {"Left/Side/Figure", "Left/Side/Bubble", "Right/Side/Figure", "Right/Side/Bubble",
                                 "Left/Figure", "Left/Bubble", "Right/Figure", "Right/Bubble"})
            if (engine::Transform* found = dialog->GetTransform().Find(part);
                found != nullptr && found->GetGameObject().IsActiveInHierarchy() &&
                engine::CanvasGroup::InheritedAlpha(found->GetGameObject()) >= kFaint)
                taken.push_back({space.Of(engine::RectTransform::Of(found->GetGameObject())), kAir});
    }
    if (const engine::RectTransform* target = _skipTarget.Get();
        target != nullptr && target->GetGameObject().IsActiveInHierarchy())
        taken.push_back({space.Of(*target), kHoleGap});

    // The buttons of the lit control's page (the hangar's refit and Versus, a back button): the
    // skip button had better hide none of them, though where every place hides one it takes the
    // least. The pages beneath a pop-up lie behind its shade, and count for nothing.
    std::vector<Box> controls;
    const engine::Transform* root = ZarnGUI::PageMgr::UIParent();
    if (const engine::RectTransform* target = _skipTarget.Get(); target != nullptr && root != nullptr) {
        // The page of the lit control, the one in full view: its ancestor right under a page layer.
        const engine::Transform* page = &target->GetTransform();
        while (page->GetParent() != nullptr && page->GetParent()->GetParent() != nullptr &&
               page->GetParent()->GetParent() != root)
            page = page->GetParent();
        for (const engine::Button* control : page->GetGameObject().GetComponentsInChildren<engine::Button>())
            if (control->IsActiveAndEnabled() &&
                engine::CanvasGroup::InheritedAlpha(control->GetGameObject()) >= kFaint)
                if (const auto* rect = control->GetGameObject().GetComponent<engine::RectTransform>())
                    controls.push_back(space.Of(*rect));
    }

    const Box at = space.Of(button);
    const float width = at.right - at.left;
    const float height = at.top - at.bottom;
    const auto moveTo = [&](const Box& box) {
        const engine::Vector2 now = button.GetAnchoredPosition();
        button.SetAnchoredPosition({now.x + box.left - at.left, now.y + box.bottom - at.bottom});
    };

    if (RideOnTip())
        return;

    // By the dialog: the words and buttons of the pages beneath it, which it had better not hide.
    std::vector<Box> beneath;
    std::optional<Box> bubble;
    for (const Taken& t : taken)
        if (!bubble || t.box.right - t.box.left > bubble->right - bubble->left)
            bubble = t.box; // the speech box is the widest part of the dialog
    if (bubble && root != nullptr) {
        for (std::size_t layer = 0; layer < root->ChildCount(); ++layer) {
            const engine::Transform& pages = root->GetChild(layer);
            // The guide itself lies among the page layers.
            if (&pages == &GetTransform())
                continue;
            for (std::size_t i = 0; i < pages.ChildCount(); ++i) {
                const engine::GameObject& page = pages.GetChild(i).GetGameObject();
                if (!page.IsActiveInHierarchy() ||
                    std::any_of(std::begin(kGuidePages), std::end(kGuidePages),
                                [&page](const char* name) { return page.GetName() == name; }))
                    continue;
                const auto add = [&](const engine::Component* part) {
                    if (part->IsActiveAndEnabled() &&
                        engine::CanvasGroup::InheritedAlpha(part->GetGameObject()) >= kFaint)
                        if (const auto* rect = part->GetGameObject().GetComponent<engine::RectTransform>())
                            beneath.push_back(space.Of(*rect));
                };
                for (const engine::Button* control : page.GetComponentsInChildren<engine::Button>())
                    add(control);
                for (const engine::Text* words : page.GetComponentsInChildren<engine::Text>())
                    if (!words->GetText().empty())
                        add(words);
            }
        }
        const Box spots[] = {
            {bubble->left, bubble->bottom - kAir - height, bubble->left + width, bubble->bottom - kAir},
            {bubble->right - width, bubble->bottom - kAir - height, bubble->right, bubble->bottom - kAir},
            {bubble->left, bubble->top + kAir, bubble->left + width, bubble->top + kAir + height},
            {bubble->right - width, bubble->top + kAir, bubble->right, bubble->top + kAir + height},
        };
        std::optional<Box> best;
        float bestHidden = 0.0f;
        for (const Box& spot : spots) {
            if (spot.left < screen.left + kEdge || spot.right > screen.right - kEdge ||
                spot.bottom < screen.bottom + kEdge || spot.top > screen.top - kEdge)
                continue;
            const float covers = Hidden(spot, beneath);
            if (!best || covers < bestHidden) {
                best = spot;
                bestHidden = covers;
            }
            if (covers == 0.0f)
                break;
        }
        if (best) {
            moveTo(*best);
            return;
        }
    }

    const auto clear = [&taken](const Box& box) {
        return std::none_of(taken.begin(), taken.end(), [&box](const Taken& t) { return box.Meets(t.box, t.gap); });
    };
    const auto hidden = [&controls](const Box& box) { return Hidden(box, controls); };
    // The corners in the order they are tried: its own, the other at the foot, then the head's.
    const engine::Vector2 places[] = {
        {screen.left + kEdge, screen.bottom + kEdge},
        {screen.right - kEdge - width, screen.bottom + kEdge},
        {screen.left + kEdge, screen.top - kEdge - height},
        {screen.right - kEdge - width, screen.top - kEdge - height},
    };
    const engine::Vector2 now = button.GetAnchoredPosition();
    const engine::Vector2 home = *_skipHome;
    const Box homeBox = at.Shifted(home.x - now.x, home.y - now.y);
    std::optional<Box> best;
    float bestHidden = 0.0f;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // Its own corner is where the template puts it; the others are measured on the screen.
        const Box box = i == 0 ? homeBox : at.Shifted(places[i].x - at.left, places[i].y - at.bottom);
        if (!clear(box))
            continue;
        const float covers = hidden(box);
        if (!best || covers < bestHidden) {
            best = box;
            bestHidden = covers;
        }
        if (covers == 0.0f)
            break;
    }
    // Where every place is taken, its own corner still is the one place to look for it.
    if (!best)
        best = homeBox;
    button.SetAnchoredPosition({now.x + best->left - at.left, now.y + best->bottom - at.bottom});
}

} // namespace Zarn
