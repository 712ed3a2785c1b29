#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/text_binding.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace Zarn {

/// Shows a text longer than one label can draw by spreading it, at its line breaks, over as
/// many copies of the label as it needs, at most 16000 characters each; copies are made on
/// demand, shown and hidden, never destroyed.
class ViewOverflowTextBinding : public TextBinding {
public:
    static constexpr int maxTextLen = 16000;

    engine::Ref<engine::Text> label;

    void ApplyNewValue(std::string newValue) override;
    void SetText(int index, const std::string& text);
    engine::Text* GetNewLabel();
    void HideUnusedText(int maxLen);
    const std::vector<engine::Ref<engine::Text>>& Labels() const { return _labels; }

protected:
    void OnObjectCreated() override;

private:
    std::vector<engine::Ref<engine::Text>> _labels;
    std::string _lastText;
};

} // namespace Zarn
