/*
 * Keeps the list of shown backdrops and, from it, sets how deep each one dims, while also moving
 * the pop-up's panel clear of the top bar. OnEnabled() appends to the shared list and OnDisabled()
 * removes, so the newest pop-up is last; Top() reads from the back and Stacked() from the front.
 * Every late frame places the panel again and then corrects the graphic's alpha.
 */
#include "game/ui/look/pop_backdrop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Zarn {

std::vector<engine::Ref<PopBackdrop>>& PopBackdrop::Shown() {
    static std::vector<engine::Ref<PopBackdrop>> shown;
    return shown;
}

// Walks up from the oldest entry: reaching this backdrop first means no active one lies beneath
// it.
bool PopBackdrop::Stacked() const {
    for (const auto& ref : Shown()) {
        const PopBackdrop* backdrop = ref.Get();
        if (backdrop == this)
            return false;
        if (backdrop != nullptr && backdrop->IsActiveAndEnabled())
            return true;
    }
    return false;
}

const PopBackdrop* PopBackdrop::Top() {
    const auto& shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (const PopBackdrop* backdrop = it->Get(); backdrop != nullptr && backdrop->IsActiveAndEnabled())
            return backdrop;
    return nullptr;
}

void PopBackdrop::OnEnabled() {
    auto& shown = Shown();
    // Taking out its own old entry before appending keeps one entry per backdrop and puts a
    // reopened pop-up on top.
    std::erase_if(shown,
                  [this](const engine::Ref<PopBackdrop>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    shown.emplace_back(*this);
    OnLateFrame();
}

void PopBackdrop::OnDisabled() {
    std::erase_if(Shown(),
                  [this](const engine::Ref<PopBackdrop>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
}

// In a frame 1080 high, a panel of 900 has 90 free above it, so it drops 136 - 90 = 46 and keeps
// 44 at the foot. A panel of 950 would need 71 of its 65, so it stays centred and gives 0.
float PopBackdrop::PanelDrop(float frameHeight, float panelHeight) {
    const float headRoom = (frameHeight - panelHeight) / 2.0f;
    const float drop = kTopBarClearance - headRoom;
    if (drop <= 0.0f || headRoom - drop < kFootMargin)
        return 0.0f;
    return drop;
}

void PopBackdrop::PlacePanel() {
    // Only the shared frame, a backdrop and a panel centred on it, is placed here; a page that
    // lays other pieces out around its panel keeps its own layout.
    const engine::Transform* frame = GetTransform().GetParent();
    if (frame == nullptr || frame->ChildCount() != 2)
        return;
    engine::Transform* panel = frame->Find("Panel");
    auto* panelRect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    const auto* frameRect = frame->GetGameObject().GetComponent<engine::RectTransform>();
    if (panelRect == nullptr || frameRect == nullptr || panelRect->GetAnchorMin().y != 0.5f ||
        panelRect->GetAnchorMax().y != 0.5f || panelRect->GetPivot().y != 0.5f)
        return;
    engine::Vector2 position = panelRect->GetAnchoredPosition();
    // A page's code that moves its panel moves the place the drop is taken from.
    if (!_panelRead || position.y != _panelPlacedY)
        _panelBaseY = position.y;
    _panelRead = true;
    position.y = _panelBaseY - PanelDrop(frameRect->GetRect().height, panelRect->GetRect().height);
    // Remembered so that the next frame can tell its own placement from a page's move. With a base
    // of 0 and a drop of 46 the panel is put at -46; finding -46 again keeps the base at 0, and
    // the drop is not added twice.
    _panelPlacedY = position.y;
    if (position != panelRect->GetAnchoredPosition())
        panelRect->SetAnchoredPosition(position);
}

void PopBackdrop::OnLateFrame() {
    PlacePanel();
    auto* graphic = GetComponent<engine::Graphic>();
    if (graphic == nullptr)
        return;
    engine::Color color = graphic->GetColor();
    // Read once, before the first change, or a stacked alpha could be taken for the template's.
    if (_aloneAlpha < 0.0f)
        _aloneAlpha = color.a;
    // The larger value wins, so a graphic already darker than stackedAlpha is not lightened by
    // stacking.
    const float alpha = Stacked() ? std::max(_aloneAlpha, stackedAlpha) : _aloneAlpha;
    if (color.a == alpha)
        return;
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace Zarn
