// Where the guide's skip button stands. The pages under the mask put controls in every corner
// (the hangar's refit button sits where the button would stand by default), so the button looks
// for the nearest place to its own corner where it hides no control, no text, no part of the
// guide's dialog and nothing near the lit control, and goes there. While it is shown it keeps
// watch, and moves again when something comes to lie under it: a dialog sliding in, a page
// laying itself out, the window changing shape.
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Zarn {

namespace {

/// The button keeps this far from the screen's edges, and moves in steps of this size.
constexpr float kEdge = 16.0f;
constexpr float kStep = 16.0f;
/// Clear of the frame drawn round the lit control and of the finger beside it.
constexpr float kHoleGap = 64.0f;
/// Clear of any other control or text by a little air.
constexpr float kAir = 8.0f;
/// A touch area larger than this share of the screen is a backdrop (a dialog's tap-to-go-on
/// plane, a pop-up's outside), not a control the button could hide.
constexpr float kBackdropShare = 0.25f;
/// Texts and controls fainter than this are not seen.
constexpr float kFaint = 0.2f;

struct Box {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool Empty() const { return right <= left || top <= bottom; }
    float Area() const { return Empty() ? 0.0f : (right - left) * (top - bottom); }
    bool Meets(const Box& other, float gap) const {
        return left < other.right + gap && other.left < right + gap && bottom < other.top + gap &&
               other.bottom < top + gap;
    }
    Box Shifted(float dx, float dy) const { return {left + dx, bottom + dy, right + dx, top + dy}; }
    void ClipTo(const Box& other) {
        left = std::max(left, other.left);
        bottom = std::max(bottom, other.bottom);
        right = std::min(right, other.right);
        top = std::min(top, other.top);
    }
};

/// Points of some other object's space, boxed in the guide's own space.
class GuideSpace {
public:
    explicit GuideSpace(const engine::RectTransform& space) : _toSpace(space.WorldToLocal()) {}

    template <typename Points>
    Box Around(const engine::Transform& from, const Points& points) const {
        Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const engine::Vector3& point : points) {
            const engine::Vector3 p = _toSpace.MultiplyPoint3x4(from.TransformPoint(point));
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }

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

    /// The part of the box that the scroll views' masks above the object leave drawn.
    Box Shown(Box box, engine::GameObject& object) const {
        for (const engine::Transform* node = object.GetTransform().GetParent(); node != nullptr;
             node = node->GetParent()) {
            const auto* mask = node->GetGameObject().GetComponent<engine::RectMask2D>();
            if (mask != nullptr && mask->IsActiveAndEnabled())
                box.ClipTo(Of(engine::RectTransform::Of(node->GetGameObject())));
        }
        return box;
    }

private:
    engine::Matrix4x4 _toSpace;
};

bool OnCanvas(engine::GameObject& object, const engine::Canvas* root) {
    engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    return canvas != nullptr && &canvas->GetRootCanvas() == root;
}

bool Seen(engine::GameObject& object) {
    return object.IsActiveInHierarchy() && engine::CanvasGroup::InheritedAlpha(object) >= kFaint;
}

/// The glyphs a text draws, not the box it may fill.
Box GlyphBox(engine::Text& text, const GuideSpace& space) {
    const auto& verts = text.CachedTextGenerator().Verts();
    if (verts.empty())
        return {};
    const float unitsPerPixel = 1.0f / std::max(text.PixelsPerUnit(), 1e-6f);
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& v : verts) {
        minX = std::min(minX, v.position.x * unitsPerPixel);
        maxX = std::max(maxX, v.position.x * unitsPerPixel);
        minY = std::min(minY, v.position.y * unitsPerPixel);
        maxY = std::max(maxY, v.position.y * unitsPerPixel);
    }
    const engine::Vector3 corners[] = {{minX, minY, 0.0f}, {maxX, maxY, 0.0f}, {minX, maxY, 0.0f}, {maxX, minY, 0.0f}};
    return space.Around(text.GetTransform(), corners);
}

} // namespace

void HangarGuider::PlaceSkipClearOf(const engine::RectTransform* target) {
    _skipTarget = target != nullptr ? engine::Ref<engine::RectTransform>(const_cast<engine::RectTransform&>(*target))
                                    : engine::Ref<engine::RectTransform>();
    PlaceSkip(true);
}

void HangarGuider::KeepSkipClear() {
    PlaceSkip(false);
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
    const float backdrop = screen.Area() * kBackdropShare;
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas != nullptr ? &canvas->GetRootCanvas() : nullptr;
    const engine::Transform& own = GetTransform();

    // What the button must not hide, each with the air it keeps from it.
    struct Taken {
        Box box;
        float gap;
    };
    std::vector<Taken> taken;
    const auto take = [&](Box box, float gap) {
        if (!box.Empty() && box.Area() <= backdrop)
            taken.push_back({box, gap});
    };
    for (engine::Selectable* control : engine::Selectable::AllSelectables()) {
        engine::GameObject& object = control->GetGameObject();
        if (!control->IsActiveAndEnabled() || !Seen(object) || object.GetTransform().IsChildOf(own) ||
            !OnCanvas(object, root))
            continue;
        take(space.Shown(space.Of(engine::RectTransform::Of(object)), object), kAir);
    }
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
        engine::GameObject& object = text->GetGameObject();
        if (!text->IsActiveAndEnabled() || text->GetColor().a < kFaint || !Seen(object) ||
            object.GetTransform().IsChildOf(own) || !OnCanvas(object, root))
            continue;
        take(space.Shown(GlyphBox(*text, space), object), kAir);
    }
    // The guide's dialog: its speaker and her speech box, plates with no control on them.
    if (auto* dialog = ZarnGUI::PageMgr::GetExistedPage(ZarnGUI::StoryDialog_View::kPageName);
        dialog != nullptr && dialog->GetGameObject().IsActiveInHierarchy()) {
        for (const char* part : {"Left/Side/Figure", "Left/Side/Bubble", "Right/Side/Figure", "Right/Side/Bubble"})
            if (engine::Transform* found = dialog->GetTransform().Find(part);
                found != nullptr && found->GetGameObject().IsActiveInHierarchy())
                take(space.Of(engine::RectTransform::Of(found->GetGameObject())), kAir);
    }
    if (const engine::RectTransform* target = _skipTarget.Get();
        target != nullptr && target->GetGameObject().IsActiveInHierarchy())
        taken.push_back({space.Of(*target), kHoleGap});

    const Box at = space.Of(button);
    const auto overlaps = [&taken](const Box& box) {
        int count = 0;
        for (const Taken& t : taken)
            count += box.Meets(t.box, t.gap) ? 1 : 0;
        return count;
    };
    if (overlaps(at) == 0)
        return;

    // The nearest place to the button's own corner that hides the least, on the screen.
    const engine::Vector2 home = *_skipHome;
    const engine::Vector2 now = button.GetAnchoredPosition();
    const float width = at.right - at.left;
    const float height = at.top - at.bottom;
    engine::Vector2 best = now;
    int bestCount = std::numeric_limits<int>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (float y = screen.bottom + kEdge; y + height <= screen.top - kEdge; y += kStep) {
        for (float x = screen.left + kEdge; x + width <= screen.right - kEdge; x += kStep) {
            const engine::Vector2 place{now.x + x - at.left, now.y + y - at.bottom};
            const float dx = place.x - home.x;
            const float dy = place.y - home.y;
            const float distance = dx * dx + dy * dy;
            if (bestCount == 0 && distance >= bestDistance)
                continue;
            const int count = overlaps(at.Shifted(x - at.left, y - at.bottom));
            if (count < bestCount || (count == bestCount && distance < bestDistance)) {
                best = place;
                bestCount = count;
                bestDistance = distance;
            }
        }
    }
    button.SetAnchoredPosition(best);
}

} // namespace Zarn
