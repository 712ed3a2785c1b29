#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Graphic;
class Sprite;
class UIImage;

/// The tints a selectable gives its target graphic in each state, multiplied by
/// `colorMultiplier` and faded over `fadeDuration` seconds.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// The sprites a selectable swaps onto its target image; an unset one shows the image's own.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable;

/// Where arrow keys and a gamepad's stick move the selection from a selectable: nowhere, or
/// to the neighbours named explicitly.
struct Navigation {
    enum class Mode : std::uint8_t { None, Explicit };
    Mode mode = Mode::Explicit;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

/// The base of every control the player can point at, press and select. It works out its
/// state from the pointer over it, the press on it, the event system's selection, its own
/// interactable flag and the canvas groups above, and shows that state on its target graphic
/// by tinting it or swapping its sprite. Controls override `DoStateTransition` to show states
/// their own way and the pointer handlers to react to presses.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition : std::uint8_t { None, ColorTint, SpriteSwap };
    enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

    /// Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Navigation navigation;

    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    /// The target graphic when it is an image (what a sprite swap changes).
    UIImage* GetImage() const;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool value);
    /// Interactable itself and allowed by every canvas group above.
    virtual bool IsInteractableInHierarchy() const;

    SelectionState CurrentSelectionState() const;

    /// Makes this the event system's selected object.
    virtual void Select();

    Selectable* FindSelectableOnLeft() const { return navigation.selectOnLeft.Get(); }
    Selectable* FindSelectableOnRight() const { return navigation.selectOnRight.Get(); }
    Selectable* FindSelectableOnUp() const { return navigation.selectOnUp.Get(); }
    Selectable* FindSelectableOnDown() const { return navigation.selectOnDown.Get(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    /// Shows `state` on the target graphic; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Works out the state again and shows it when it changed.
    void EvaluateAndTransitionToSelectionState();

    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCanvasGroupChanged() override;

    // Protected, so that the templates of derived controls set them too.
    Ref<Graphic> _targetGraphic;
    bool _interactable = true;

private:
    void Navigate(AxisEventData& eventData, Selectable* target);

    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    bool _groupsAllowInteraction = true;
    SelectionState _shownState = SelectionState::Normal;
    bool _shown = false;
};

} // namespace engine
