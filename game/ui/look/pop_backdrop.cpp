#include "game/ui/look/pop_backdrop.h"

#include "engine/scene/game_object.h"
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
}

void PopBackdrop::OnLateFrame() {
    auto* graphic = GetComponent<engine::Graphic>();
    if (graphic == nullptr)
        return;
    engine::Color color = graphic->GetColor();
    if (_aloneAlpha < 0.0f)
        _aloneAlpha = color.a;
    const float alpha = Stacked() ? std::max(_aloneAlpha, stackedAlpha) : _aloneAlpha;
    if (color.a == alpha)
        return;
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace Zarn
