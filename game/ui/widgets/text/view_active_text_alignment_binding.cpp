/*
 * Applies one of two alignments to a text, which OnEdited looks up on the same object if none is
 * set; without a text, nothing happens.
 */
#include "game/ui/widgets/text/view_active_text_alignment_binding.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Zarn {

void ViewActiveTextAlignmentBinding::OnEdited() {
    BooleanBinding::OnEdited();
    if (text.Get() == nullptr)
        text = GetComponent<engine::Text>();
}

void ViewActiveTextAlignmentBinding::ApplyNewValue(bool newValue) {
    if (engine::Text* target = text.Get())
        target->SetAlignment(newValue ? ActiveAlignment : InactiveAlignment);
}

} // namespace Zarn
