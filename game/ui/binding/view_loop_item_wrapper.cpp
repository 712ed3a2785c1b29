/*
 * Fits the looping list to a scroll view: it takes content and viewport from the scroll rect,
 * computes the pool's window and places the pooled views. Creation subscribes to the scroll event
 * and calls `Init` last, once the extents and the maximum index are set; a scroll event then calls
 * `WrapContent`. `ReInit` runs `Init` again and returns the list to its start. Without a scroll
 * rect, creation and `ReInit` stop early.
 */
#include "game/ui/binding/view_loop_item_wrapper.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zarn {

bool ViewLoopItemWrapper::IsHorizontal() const {
    const engine::ScrollRect* scroll = ScrollRect.Get();
    // With no scroll rect the axis counts as horizontal, so `OnEdited` then compares widths.
    return scroll == nullptr || scroll->horizontal;
}

engine::Vector3 ViewLoopItemWrapper::CenterofViewport() const {
    const engine::RectTransform* content = Content.Get();
    const engine::RectTransform* viewport = Viewport.Get();
    if (content == nullptr || viewport == nullptr)
        return {};
    // Converted into the content's local space, the point moves along the content as the list
    // scrolls.
    return content->GetTransform().InverseTransformPoint(viewport->GetTransform().GetPosition());
}

engine::RectTransform* ViewLoopItemWrapper::GetContent() const {
    return Content.Get();
}

engine::RectTransform* ViewLoopItemWrapper::GetViewport() const {
    return Viewport.Get();
}

void ViewLoopItemWrapper::OnObjectCreated() {
    if (!ScrollRect)
        ScrollRect = GetGameObject().GetComponentInParent<engine::ScrollRect>();
    engine::ScrollRect* scroll = ScrollRect.Get();
    if (scroll == nullptr)
        return;
    Content = scroll->content;
    Viewport = scroll->viewport;
    scroll->OnValueChanged().Add(engine::Delegate<void(engine::Vector2)>(this, &ViewLoopItemWrapper::OnScrolled));
    const float length = IsHorizontal() ? ItemSize.x : ItemSize.y;
    // Five items of length 100 with a spacing of 10 span 5 * 100 + 4 * 10 = 540, which gives
    // extents of 270.
    Extents = (length * static_cast<float>(InitialCount) + Spacing * static_cast<float>(InitialCount - 1)) * 0.5f;
    SetMaxIndex(MaxIndex);
    Init();
}

void ViewLoopItemWrapper::OnObjectDestroyed() {
    if (engine::ScrollRect* scroll = ScrollRect.Get())
        scroll->OnValueChanged().Remove(
            engine::Delegate<void(engine::Vector2)>(this, &ViewLoopItemWrapper::OnScrolled));
}

void ViewLoopItemWrapper::OnScrolled(engine::Vector2) {
    WrapContent();
}

void ViewLoopItemWrapper::ReInit() {
    engine::ScrollRect* scroll = ScrollRect.Get();
    if (scroll == nullptr)
        return;
    // Movement left over from a scroll would carry the list away from the start position set
    // below.
    scroll->StopMovement();
    Inited = false;
    Init();
    scroll->SetNormalizedPosition(IsHorizontal() ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1});
    ResetChildPositions();
}

void ViewLoopItemWrapper::ResetChildPositions() {
    const int count = static_cast<int>(Children.size());
    // `row` is the index of the first view in a row and advances by `Columns`, which must be above
    // zero for the loop to end. The inner bound on `count` handles a last row that is not full.
    for (int row = 0; row < count; row += Columns) {
        for (int column = 0; column < Columns && row + column < count; ++column) {
            engine::Transform* view = Children[row + column].Get();
            // A view that is gone leaves its slot empty; the others keep their places and indices.
            if (view == nullptr)
                continue;
            const float r = static_cast<float>(row);
            const float c = static_cast<float>(column);
            // The half item puts the centre of the view on its slot: in a vertical list with
            // height 100 and spacing 10, rows 0, 1 and 2 lie at -50, -160 and -270.
            view->SetLocalPosition(IsHorizontal()
                                       ? engine::Vector3{(r + 0.5f) * ItemSize.x + Spacing * r, ItemSize.y * c, 0}
                                       : engine::Vector3{ItemSize.x * c, (-r - 0.5f) * ItemSize.y - Spacing * r, 0});
            UpdateItem(*view, row, row + column);
        }
    }
}

void ViewLoopItemWrapper::OnEdited() {
    LoopItemWrapper::OnEdited();
    const engine::GameObject* prototype = Template.Get();
    const auto* rect = prototype != nullptr ? prototype->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return;
    const engine::Vector2 size = rect->GetSizeDelta();
    // Only the length along the scroll axis is compared, and a mismatch is just logged: the layout
    // goes on using `ItemSize`, not the template's own size.
    if ((IsHorizontal() ? size.x : size.y) != (IsHorizontal() ? ItemSize.x : ItemSize.y))
        engine::Log::Warning("循环列表的ItemSize和实际值不匹配");
}

} // namespace Zarn
