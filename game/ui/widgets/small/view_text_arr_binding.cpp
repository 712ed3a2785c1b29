/*
 * Picks one list element for a label found on its own object while editing.
 */
#include "game/ui/widgets/small/view_text_arr_binding.h"

#include "game/ui/binding/binding_utils.h"

namespace Zarn {

void ViewTextArrBinding::OnEdited() {
    GenericBinding<engine::ValueList>::OnEdited();
    Utils::FindOnSelf(*this, label);
}

void ViewTextArrBinding::ApplyNewValue(engine::ValueList values) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (label && index >= 0 && static_cast<std::size_t>(index) < values.Count())
        label->SetText(values[static_cast<std::size_t>(index)].ToString());
}

} // namespace Zarn
