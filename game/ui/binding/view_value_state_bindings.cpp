/*
 * Shows a number, a colour or an index as the alpha, colour or text of a control. OnEdited looks
 * up the control, and ApplyNewValue does nothing while it is missing. For an index, Pick chooses
 * the list entry, and a null result leaves the control as it was.
 */
#include "game/ui/binding/view_value_state_bindings.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/text_binding.h"

#include <algorithm>

namespace Zarn {
namespace {

// Clamped before narrowing to float: 1.7 gives 1 and -0.2 gives 0.
float Alpha(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

void ViewCanvasGroupAlphaBinding::OnEdited() {
    NumericBinding::OnEdited();
    Utils::FindOnSelf(*this, CanvasGroup);
}

void ViewCanvasGroupAlphaBinding::ApplyNewValue(double value) {
    if (CanvasGroup)
        CanvasGroup->SetAlpha(Alpha(value));
}

void ViewGraphicAlphaBinding::OnEdited() {
    NumericBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
}

void ViewGraphicAlphaBinding::OnObjectCreated() {
    NumericBinding::OnObjectCreated();
    // Taken before this class writes any alpha of its own; without a graphic _color stays white.
    if (Graphic)
        _color = Graphic->GetColor();
}

void ViewGraphicAlphaBinding::ApplyNewValue(double value) {
    if (!Graphic)
        return;
    // Only the alpha of the remembered colour changes, so fading to 0 and back restores the same
    // tint.
    _color.a = Alpha(value);
    Graphic->SetColor(_color);
}

void ViewColorBinding::OnEdited() {
    ColorBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
}

void ViewColorBinding::ApplyNewValue(engine::Color value) {
    if (Graphic)
        Graphic->SetColor(value);
}

void ViewIndexActiveColorBinding::OnEdited() {
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
}

void ViewIndexActiveColorBinding::ApplyNewValue(int index) {
    const engine::Color* color = Pick(Colors, index);
    if (Graphic && color != nullptr)
        Graphic->SetColor(*color);
}

void ViewIndexActiveTextBinding::OnEdited() {
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, Label);
}

void ViewIndexActiveTextBinding::ApplyNewValue(int index) {
    const std::string* text = Pick(Texts, index);
    // The result goes to the label alone; the entry in Texts keeps its raw form for the next time.
    if (Label && text != nullptr)
        Label->SetText(TextBinding::LocalizeFormat(*text, TextBinding::I18NModifier));
}

} // namespace Zarn
