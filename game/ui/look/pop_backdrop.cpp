#include "game/ui/look/pop_backdrop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace Zarn {

std::vector<engine::Ref<PopBackdrop>>& PopBackdrop::Shown() {
    static std::vector<engine::Ref<PopBackdrop>> shown;
    return shown;
}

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

bool PopBackdrop::Covered() const {
    bool after = false;
    for (const auto& ref : Shown()) {
        const PopBackdrop* backdrop = ref.Get();
        if (backdrop == this)
            after = true;
        else if (after && backdrop != nullptr && backdrop->IsActiveAndEnabled())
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
    std::erase_if(shown,
                  [this](const engine::Ref<PopBackdrop>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    shown.emplace_back(*this);
    OnLateFrame();
}

void PopBackdrop::OnDisabled() {
    std::erase_if(Shown(),
                  [this](const engine::Ref<PopBackdrop>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    ShowPanel(true);
}

void PopBackdrop::OnLateFrame() {
    const bool covered = Covered();
    ShowPanel(!covered);
    auto* graphic = GetComponent<engine::Graphic>();
    if (graphic == nullptr)
        return;
    engine::Color color = graphic->GetColor();
    if (_aloneAlpha < 0.0f)
        _aloneAlpha = color.a;
    const float alpha = covered ? 0.0f : _aloneAlpha;
    if (color.a == alpha)
        return;
    color.a = alpha;
    graphic->SetColor(color);
}

void PopBackdrop::ShowPanel(bool shown) {
    if (_panelHidden != shown)
        return;
    engine::Transform* parent = GetTransform().GetParent();
    engine::Transform* panel = parent != nullptr ? parent->Find("Panel") : nullptr;
    if (panel == nullptr)
        return;
    auto* group = panel->GetGameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
        group = &panel->GetGameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    _panelHidden = !shown;
}

} // namespace Zarn
