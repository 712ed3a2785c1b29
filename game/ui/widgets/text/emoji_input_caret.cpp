/*
 * Clears the mesh and lets the owning field fill it, so without a field nothing is drawn.
 */
#include "game/ui/widgets/text/emoji_input_caret.h"

#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/emoji_input_field.h"

namespace Zarn::EmojiUI {

void EmojiInputCaret::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (EmojiInputField* owner = field.Get())
        owner->FillCaretMesh(vh);
}

} // namespace Zarn::EmojiUI
