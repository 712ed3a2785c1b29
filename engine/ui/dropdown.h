#pragma once

#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Button;
class RectTransform;
class Sprite;
class Text;
class Toggle;
class UIImage;

/// A button that opens a list of options and shows the chosen one. Opened (by a click or
/// submit), it fills `templateRect` (the list panel, hidden while closed) with one toggle
/// per option, `itemHeight` tall, the chosen one on, and lays a see-through blocker over
/// the rest of the canvas; choosing an option or pressing beside the list closes it.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<UIImage> captionImage;
    Ref<RectTransform> templateRect;
    float itemHeight = 40.0f;
    int itemFontSize = 24;

    int GetValue() const { return _value; }
    /// Chooses an option (clamped to the list) and raises the value-changed event.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Shows the chosen option's text and image in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return !_items.empty(); }
    void Show();
    void Hide();

    Event<int>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    virtual void Set(int value, bool sendCallback);
    /// Makes the list's row for one option; subclasses dress rows their own way.
    virtual Toggle& CreateItem(RectTransform& list, int index);
    void OnSelectItem(int index);
    void OnDisabled() override;

private:
    Event<int> _onValueChanged;
    std::vector<Ref<Toggle>> _items;
    Ref<Button> _blocker;
    int _value = 0;
};

} // namespace engine
