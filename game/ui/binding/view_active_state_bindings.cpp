/*
 * Shows a boolean as a look: the opacity, position, colour, text, interactability or visibility of
 * interface components. The OnEdited overrides look for the components the binding drives, the
 * creation hooks prepare what is fetched or localised once, and ApplyNewValue picks one of two
 * settings by the value. A missing component is passed over without a message.
 */
#include "game/ui/binding/view_active_state_bindings.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/look/cut_corners.h"
#include "game/ui/look/main_action_cover.h"

namespace Zarn {
void ViewActiveAlphaBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, CanvasGroup);
}

// Only the group's alpha changes here; the object itself is not switched off.
void ViewActiveAlphaBinding::ApplyNewValue(bool value) {
    if (CanvasGroup)
        CanvasGroup->SetAlpha(value ? ActiveAlpha : DeactiveAlpha);
}

void ViewActiveAnchorPositionBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
}

void ViewActiveAnchorPositionBinding::ApplyNewValue(bool value) {
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(value ? ActivePosition : DeactivePosition);
}

void ViewActiveColorBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
}

void ViewActiveColorBinding::ApplyNewValue(bool value) {
    if (Graphic)
        Graphic->SetColor(value ? ActiveColor : DeactiveColor);
}

void ViewActiveTextBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Label);
}

// Both texts are localised once, at creation, so a change merely swaps ready strings; a text
// function installed later does not reach them.
void ViewActiveTextBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    _localizedActiveText = TextBinding::LocalizeFormat(ActiveText, TextBinding::I18NModifier);
    _localizedDeactiveText = TextBinding::LocalizeFormat(DeactiveText, TextBinding::I18NModifier);
}

void ViewActiveTextBinding::ApplyNewValue(bool value) {
    if (Label)
        Label->SetText(value ? _localizedActiveText : _localizedDeactiveText);
}

void ViewButtonColorInteractableBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
    Utils::FindOnSelf(*this, Button);
}

void ViewButtonColorInteractableBinding::ApplyNewValue(bool value) {
    if (Graphic)
        Graphic->SetColor(value ? ActiveColor : DeactiveColor);
    if (Button)
        Button->SetInteractable(value);
}

void ViewMainActionBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
    Utils::FindOnSelf(*this, Button);
    if (!Label)
        Label = GetGameObject().GetComponentInChildren<engine::Text>(true);
    // The neutral form is drawn as it is, not faded further by the button's own disabled tint.
    if (Button)
        Button->colors.disabledColor = Button->colors.normalColor;
}

void ViewMainActionBinding::ApplyNewValue(bool value) {
    // With KeepsTap the button's interactable state is left alone and the colours alone show the
    // value.
    if (Button && !KeepsTap)
        Button->SetInteractable(value);
    // Beneath a pop-up the cover holds the neutral colours; it takes the state's colours to show
    // once the pop-up goes.
    if (auto* cover = GetGameObject().GetComponent<MainActionCover>();
        cover != nullptr && Graphic && &Graphic->GetGameObject() == &GetGameObject()) {
        // The cover takes the colours only when the graphic is on this very object; returning
        // afterwards keeps the code below from painting over the neutral colours.
        cover->Restyle(value ? ActiveColor : DeactiveColor, value ? ActiveLine : DeactiveLine,
                       value ? ActiveText : DeactiveText);
        return;
    }
    if (Graphic) {
        Graphic->SetColor(value ? ActiveColor : DeactiveColor);
        if (auto* corners = Graphic->GetGameObject().GetComponent<CutCorners>()) {
            corners->lineColor = value ? ActiveLine : DeactiveLine;
            // The line colour is a plain field, so the graphic has to be told that its mesh is out
            // of date.
            Graphic->SetVerticesDirty();
        }
    }
    if (Label)
        Label->SetColor(value ? ActiveText : DeactiveText);
}

void ViewInteractableBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Selectable);
}

void ViewInteractableBinding::ApplyNewValue(bool value) {
    if (!Selectable)
        return;
    Selectable->SetInteractable(value);
    // A clear DimText means that captions are not dimmed at all.
    if (DimText == engine::Color::Clear())
        return;
    // The empty check matters when false arrives twice: a second pass would save DimText as the
    // original colour, and the caption would stay dimmed after true.
    if (!value && _dimmed.empty()) {
        for (engine::Text* caption : Selectable->GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
            // The two lists run in step: entry i of one is the caption whose colour is entry i of
            // the other.
            _dimmed.emplace_back(*caption);
            _dimmedColours.push_back(caption->GetColor());
            caption->SetColor(DimText);
        }
    } else if (value) {
        // A caption another binding has coloured since keeps that colour.
        for (std::size_t i = 0; i < _dimmed.size(); ++i)
            if (engine::Text* caption = _dimmed[i].Get(); caption != nullptr && caption->GetColor() == DimText)
                caption->SetColor(_dimmedColours[i]);
        _dimmed.clear();
        _dimmedColours.clear();
    }
}

void ViewVisibleBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Graphic);
}

// This switches the graphic, not the object, which stays as active as it was.
void ViewVisibleBinding::ApplyNewValue(bool value) {
    if (Graphic)
        Graphic->SetEnabled(value);
}

} // namespace Zarn
