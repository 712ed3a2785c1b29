/*
 * Writes a row's preferred height at once or through a tween that has the layout element as its
 * target.
 */
#include "game/ui/widgets/layout/row_height.h"

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_element.h"

namespace Zarn {

void FoldRowTo(engine::GameObject& row, float height, float seconds) {
    auto* element = row.GetComponent<engine::LayoutElement>();
    if (element == nullptr)
        return;
    // Needed before the immediate branch too, or a running tween would overwrite the height set
    // there.
    engine::Tweens::Kill(*element);
    if (seconds <= 0.0f) {
        element->SetPreferredHeight(height);
        return;
    }
    // The row may go while it folds: the tween reads and writes it through a reference.
    engine::Ref<engine::LayoutElement> target(element);
    // Starts from the present height, so a fold stopped at 40 continues from 40.
    engine::Tweens::To<float>([target] { return target ? target->PreferredHeight() : 0.0f; },
                              [target](const float& value) {
                                  if (target)
                                      target->SetPreferredHeight(value);
                              },
                              height, seconds)
        ->SetTarget(*element);
}

} // namespace Zarn
