/*
 * Keeps track of how the player is touching a control and shows it on the target graphic. Pointer,
 * selection, interactable and canvas group changes each update a flag and then call
 * EvaluateAndTransitionToSelectionState, which derives one state from the flags and passes it to
 * DoStateTransition when it differs from the one shown. _shown says whether _shownState is valid;
 * clearing it forces the next evaluation to show the state without a fade. Enabled controls are
 * also listed in a shared registry.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace engine {

namespace {

// Being a local static, the list is built on first use. It holds plain pointers, so a control must
// leave it when disabled.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

// Each channel, alpha included, is limited to 1: 0.78 with a multiplier of 1.5 would be 1.17 and
// becomes 1.
Color Scaled(Color color, float multiplier) {
    return {std::clamp(color.r * multiplier, 0.0f, 1.0f), std::clamp(color.g * multiplier, 0.0f, 1.0f),
            std::clamp(color.b * multiplier, 0.0f, 1.0f), std::clamp(color.a * multiplier, 0.0f, 1.0f)};
}

} // namespace

const std::vector<Selectable*>& Selectable::AllSelectables() {
    return Registry();
}

Graphic* Selectable::GetTargetGraphic() const {
    return _targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    // The new graphic has not been given the current state yet, so it must be shown even though
    // the state itself is unchanged.
    _shown = false;
    EvaluateAndTransitionToSelectionState();
}

UIImage* Selectable::GetImage() const {
    return dynamic_cast<UIImage*>(GetTargetGraphic());
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value)
        return;
    _interactable = value;
    // A control that can no longer be used gives up the selection, but leaves it alone when
    // another object holds it.
    if (!_interactable) {
        EventSystem* system = EventSystem::Current();
        if (system != nullptr && system->GetCurrentSelectedGameObject() == &GetGameObject())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractableInHierarchy() const {
    return _interactable && _groupsAllowInteraction;
}

// The order of the tests is the priority. A control that is held down, selected and under the
// pointer is Pressed; on release it becomes Selected, not Highlighted, even with the pointer still
// over it. A press also stays Pressed when the pointer slides off, until the button is released.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractableInHierarchy())
        return SelectionState::Disabled;
    if (_pointerDown)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    // A request made while the event system is in the middle of changing the selection is dropped.
    if (system == nullptr || system->AlreadySelecting())
        return;
    system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    // A press selects the control, so keys and the submit button reach it next.
    if (IsInteractableInHierarchy() && navigation.mode != Navigation::Mode::None && EventSystem::Current() != nullptr)
        EventSystem::Current()->SetSelectedGameObject(&GetGameObject(), &eventData);
    // Recorded even when the control is not interactable; Disabled outranks it, so the press shows
    // only if the control becomes usable while still held.
    _pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    _pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
    case MoveDirection::Left:
        Navigate(eventData, FindSelectableOnLeft());
        break;
    case MoveDirection::Right:
        Navigate(eventData, FindSelectableOnRight());
        break;
    case MoveDirection::Up:
        Navigate(eventData, FindSelectableOnUp());
        break;
    case MoveDirection::Down:
        Navigate(eventData, FindSelectableOnDown());
        break;
    case MoveDirection::None:
        break;
    }
}

// The event is marked used only when the selection is passed on. An inactive or disabled neighbour
// blocks the move; the search does not go on to the one behind it.
void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    if (navigation.mode == Navigation::Mode::None || target == nullptr || !target->IsActive() ||
        !target->IsInteractableInHierarchy())
        return;
    eventData.Use();
    target->Select();
}

// Expects to be called through EvaluateAndTransitionToSelectionState, which filters out repeats;
// it applies whatever state it is given.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsActive())
        return;
    Graphic* graphic = GetTargetGraphic();
    if (transition == Transition::ColorTint && graphic != nullptr) {
        Color tint = colors.normalColor;
        switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
        }
        graphic->CrossFadeColor(Scaled(tint, colors.colorMultiplier), instant ? 0.0f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        UIImage* image = GetImage();
        if (image == nullptr)
            return;
        // Stays null for Normal and for states without a sprite, which clears the override and
        // brings back the image's own sprite.
        std::shared_ptr<Sprite> sprite;
        switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            sprite = spriteState.highlightedSprite;
            break;
        case SelectionState::Pressed:
            sprite = spriteState.pressedSprite;
            break;
        case SelectionState::Selected:
            sprite = spriteState.selectedSprite;
            break;
        case SelectionState::Disabled:
            sprite = spriteState.disabledSprite;
            break;
        }
        image->SetOverrideSprite(std::move(sprite));
    }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // An inactive control records nothing as shown; OnEnabled evaluates again later.
    if (!IsActive())
        return;
    const SelectionState state = CurrentSelectionState();
    if (_shown && state == _shownState)
        return;
    // The first state after enabling or after a change of graphic appears at once, so a control
    // does not fade in from a look it never had.
    const bool instant = !_shown;
    _shown = true;
    // Stored before the transition runs, so an evaluation triggered from inside it with the same
    // state stops at the check above.
    _shownState = state;
    DoStateTransition(state, instant);
}

void Selectable::OnObjectCreated() {
    // A graphic that has already been assigned is kept; otherwise the one on the same object is
    // used.
    if (!_targetGraphic)
        _targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnEnabled() {
    Registry().push_back(this);
    // The group permission and the selection may have changed while the control was disabled, so
    // both are read afresh, and before the evaluation that depends on them.
    _groupsAllowInteraction = CanvasGroup::AllowsInteraction(GetGameObject());
    EventSystem* system = EventSystem::Current();
    _hasSelection = system != nullptr && system->GetCurrentSelectedGameObject() == &GetGameObject();
    _shown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDisabled() {
    std::erase(Registry(), this);
    // The release or exit may not arrive while the control is disabled, and a stale flag would
    // show it as pressed or highlighted when it comes back. _hasSelection needs no reset, as
    // OnEnabled reads it again.
    _pointerDown = false;
    _pointerInside = false;
    _shown = false;
    // Puts the graphic back to its neutral look at once, so no tint or swapped sprite from the
    // last state stays behind.
    if (Graphic* graphic = GetTargetGraphic(); graphic != nullptr && transition == Transition::ColorTint)
        graphic->CrossFadeColor(Color::White(), 0.0f, true, true);
    else if (UIImage* image = GetImage(); image != nullptr && transition == Transition::SpriteSwap)
        image->SetOverrideSprite(nullptr);
}

void Selectable::OnCanvasGroupChanged() {
    const bool allowed = CanvasGroup::AllowsInteraction(GetGameObject());
    // The answer is cached in the flag, so group changes that leave this control's permission as
    // it was cost no new evaluation.
    if (allowed == _groupsAllowInteraction)
        return;
    _groupsAllowInteraction = allowed;
    EvaluateAndTransitionToSelectionState();
}

} // namespace engine
