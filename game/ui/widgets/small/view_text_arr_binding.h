#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/ui/binding/generic_binding.h"

namespace Zarn {

/// Shows the element at `index` of a bound list in a label; an index outside the list leaves
/// the label as it is.
class ViewTextArrBinding : public GenericBinding<engine::ValueList> {
public:
    engine::Ref<engine::Text> label;
    int index = 0;

    void OnEdited() override;

protected:
    void ApplyNewValue(engine::ValueList values) override;
};

} // namespace Zarn
