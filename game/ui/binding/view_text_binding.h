#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/ui/binding/multi_text_binding.h"
#include "game/ui/binding/text_binding.h"

namespace Zarn {

/// A text binding that writes a label: `Label`, or the label on its own object.
class ViewTextBinding : public TextBinding {
public:
    engine::Ref<engine::Text> Label;

    void OnEdited() override;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(std::string text) override;
};

/// A multi-value text binding that writes a label.
class ViewMultiTextBinding : public MultiTextBinding {
public:
    engine::Ref<engine::Text> Label;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(std::string text) override;
};

} // namespace Zarn
