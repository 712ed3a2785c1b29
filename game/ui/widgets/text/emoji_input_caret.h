#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/maskable_graphic.h"

namespace Zarn::EmojiUI {

class EmojiInputField;

/// The object behind an emoji field's label that draws its caret or its selection; the field
/// makes it, places it over the label and fills its mesh.
class EmojiInputCaret : public engine::MaskableGraphic {
public:
    engine::Ref<EmojiInputField> field;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

} // namespace Zarn::EmojiUI
