#pragma once

#include "engine/scene/ref.h"
#include "game/ui/widgets/text/custom_text.h"

#include <vector>

namespace Zarn {

namespace CustomUI {
class CustomRawImage;
}

/// The label of the emoji field: it shows each emoji code of the text being typed as its
/// picture. The code's four characters keep their place in the layout, so that the field's caret
/// and selection, which count characters, stay where they are; only their glyphs give way to the
/// picture drawn over them.
class EmojiFieldText : public CustomText {
public:
    /// The picture's side over the font size.
    static constexpr float kEmojiScale = 1.2f;

    void SetVerticesDirty() override;
    /// Where the codes of the shown text begin, in UTF-16 units.
    std::vector<int> CodeStarts() const;
    const std::vector<engine::Ref<CustomUI::CustomRawImage>>& Pictures() const { return _pictures; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    CustomUI::CustomRawImage& Picture(std::size_t index);

    std::vector<engine::Ref<CustomUI::CustomRawImage>> _pictures;
};

} // namespace Zarn
