#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/binding/boolean_binding.h"

#include <string>
#include <vector>

namespace Zarn {

/// The state as a canvas group's alpha, written as saved.
class ViewActiveAlphaBinding : public BooleanBinding {
public:
    float ActiveAlpha = 1.0f;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float DeactiveAlpha = 0.0f;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

/// The state as its own rectangle's anchored position.
class ViewActiveAnchorPositionBinding : public BooleanBinding {
public:
    engine::Vector2 ActivePosition;
    engine::Vector2 DeactivePosition;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(bool value) override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

/// The state as a graphic's colour.
class ViewActiveColorBinding : public BooleanBinding {
public:
    engine::Color ActiveColor = engine::Color::White();
    engine::Color DeactiveColor = engine::Color::White();
    engine::Ref<engine::Graphic> Graphic;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

/// The state as one of two texts, each localised once when the object is created.
class ViewActiveTextBinding : public BooleanBinding {
public:
    std::string ActiveText;
    std::string DeactiveText;
    engine::Ref<engine::Text> Label;

    void OnEdited() override;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(bool value) override;

private:
    std::string _localizedActiveText;
    std::string _localizedDeactiveText;
};

/// The state as a graphic's colour and then as the button's interactable flag.
class ViewButtonColorInteractableBinding : public BooleanBinding {
public:
    engine::Color ActiveColor = engine::Color::White();
    engine::Color DeactiveColor = engine::Color::White();
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Graphic> Graphic;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

/// The page's main action while the check holds: the amber plate with dark text, taking taps.
/// Otherwise the same button in its neutral form, a plain plate with dim text that takes no tap,
/// so that amber only ever stands on an action that can be taken now. The page says beside it
/// what is missing.
class ViewMainActionBinding : public BooleanBinding {
public:
    engine::Color ActiveColor = engine::Color::White();
    engine::Color ActiveLine = engine::Color::White();
    engine::Color ActiveText = engine::Color::White();
    engine::Color DeactiveColor = engine::Color::White();
    engine::Color DeactiveLine = engine::Color::White();
    engine::Color DeactiveText = engine::Color::White();
    /// The neutral form still takes a tap: the action cannot be completed now, but the tap tells
    /// why or shows the way there (a price that cannot be paid leads to the shortfall page).
    bool KeepsTap = false;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Graphic> Graphic;
    engine::Ref<engine::Text> Label;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

/// The state as a control's interactable flag.
class ViewInteractableBinding : public BooleanBinding {
public:
    engine::Ref<engine::Selectable> Selectable;
    /// The captions' colour while the control takes no tap, so that it never reads as live beside
    /// one that does; clear leaves them as they are.
    engine::Color DimText = engine::Color::Clear();

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;

private:
    /// The captions dimmed, and the colours they had, given back once the control is live again.
    std::vector<engine::Ref<engine::Text>> _dimmed;
    std::vector<engine::Color> _dimmedColours;
};

/// Turns the graphic itself on and off; its object and children stay as they are.
class ViewVisibleBinding : public BooleanBinding {
public:
    engine::Ref<engine::Graphic> Graphic;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

} // namespace Zarn
