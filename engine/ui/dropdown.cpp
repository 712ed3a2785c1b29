/*
 * Runs a dropdown from opening to choice. Show builds a blocker and one toggle row per option, and
 * the rows' listeners lead through OnSelectItem to Hide and then Set, which updates the caption
 * and raises the event. The row list doubles as the open state: IsExpanded is true while it holds
 * entries, so Hide must empty it. The list panel itself is reused, moved out to the canvas while
 * open and back under the dropdown on closing.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace engine {

void Dropdown::Set(int value, bool sendCallback) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (value == _value) {
        // The caption is refreshed even for the same value, since the options are public and may
        // have been edited, but no event is raised.
        RefreshShownValue();
        return;
    }
    _value = value;
    RefreshShownValue();
    if (sendCallback)
        _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // Null when the options are empty or have shrunk below the stored value; the caption then goes
    // blank.
    const OptionData* option =
        _value < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(_value)] : nullptr;
    if (Text* caption = captionText.Get())
        caption->SetText(option != nullptr ? option->text : std::string());
    if (UIImage* image = captionImage.Get()) {
        image->SetSprite(option != nullptr ? option->image : nullptr);
        // Without a sprite the image is disabled rather than left showing with nothing set.
        image->SetEnabled(option != nullptr && option->image != nullptr);
    }
}

Toggle& Dropdown::CreateItem(RectTransform& list, int index) {
    const OptionData& option = options[static_cast<std::size_t>(index)];
    RectTransform& row = RectTransform::Create("Item " + std::to_string(index), &list);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, itemHeight});
    // Rows hang from the list's top edge by their own top edge: at height 40, row 2 sits at -80.
    row.SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
    UIImage& background = row.GetGameObject().AddComponent<UIImage>();
    Toggle& toggle = row.GetGameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    RectTransform& labelRect = RectTransform::Create("Label", &row);
    labelRect.SetAnchors({0, 0}, {1, 1});
    // The anchors stretch the label over the row, so this delta makes it 20 units narrower than
    // the row.
    labelRect.SetSizeDelta({-20, 0});
    Text& label = labelRect.GetGameObject().AddComponent<Text>();
    label.SetFontSize(itemFontSize);
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.SetColor(Color::Black());
    label.SetText(option.text);
    return toggle;
}

void Dropdown::Show() {
    RectTransform* list = templateRect.Get();
    // The IsExpanded check keeps a second call from adding another blocker and another set of
    // rows.
    if (!IsActive() || !IsInteractableInHierarchy() || IsExpanded() || list == nullptr || options.empty())
        return;
    // The blocker covers the canvas below the list, so that a press beside the list closes it.
    if (Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>()) {
        RectTransform& blockerRect = RectTransform::Create("Blocker", &canvas->GetRootCanvas().GetRectTransform());
        blockerRect.SetAnchors({0, 0}, {1, 1});
        blockerRect.SetSizeDelta({0, 0});
        blockerRect.GetGameObject().AddComponent<UIImage>().SetColor(Color::Clear());
        Button& blocker = blockerRect.GetGameObject().AddComponent<Button>();
        blocker.OnClick().Add({this, &Dropdown::Hide});
        _blocker = &blocker;
    }
    // The list goes last under the blocker's canvas, drawn over both.
    list->GetGameObject().SetActive(true);
    if (Button* blocker = _blocker.Get())
        list->GetTransform().SetParent(blocker->GetTransform().GetParent(), true);
    // Four options at height 40 make the list 160 tall, exactly the rows' total.
    list->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, itemHeight * static_cast<float>(options.size()));
    // The listeners hold this reference instead of a raw pointer, so a row that outlives the
    // dropdown does nothing.
    const Ref<Dropdown> self(this);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Toggle& item = CreateItem(*list, i);
        // Marks the current option without raising the toggle's event, which would otherwise count
        // as a choice.
        item.SetIsOnWithoutNotify(i == _value);
        // The toggle's new state is ignored: pressing the row already on switches it off, yet
        // still picks that option and closes the list.
        item.OnValueChanged().Add([self, i](bool) {
            if (Dropdown* dropdown = self.Get())
                dropdown->OnSelectItem(i);
        });
        _items.emplace_back(&item);
    }
}

void Dropdown::Hide() {
    // Rows already destroyed elsewhere yield null here and are passed over.
    for (const Ref<Toggle>& item : _items) {
        if (Toggle* toggle = item.Get())
            Object::Destroy(&toggle->GetGameObject());
    }
    _items.clear();
    if (Button* blocker = _blocker.Get())
        Object::Destroy(&blocker->GetGameObject());
    _blocker = nullptr;
    if (RectTransform* list = templateRect.Get()) {
        list->GetGameObject().SetActive(false);
        list->GetTransform().SetParent(&GetTransform(), true);
    }
    if (IsActive())
        Select();
}

void Dropdown::OnSelectItem(int index) {
    // Closes first, so listeners of the value change find the dropdown no longer expanded and may
    // open it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left)
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisabled() {
    // Skipped when nothing is open; the blocker is tested too, in case it remains without rows.
    if (IsExpanded() || _blocker)
        Hide();
    Selectable::OnDisabled();
}

} // namespace engine
