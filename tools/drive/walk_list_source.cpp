/*
 * Reports `count` as the list's length and writes the real index into an item's text as it is
 * filled.
 */
#include "tools/drive/walk_list_source.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/binding/item_model_view.h"

#include <fmt/format.h>

namespace walks {

int WalkListSource::ItemsCount() const {
    return count;
}

void WalkListSource::Fill(Zarn::ItemModelView* item, int, int realIndex) {
    if (item == nullptr)
        return;
    // Counted even when the item has no text to label.
    ++filled;
    if (auto* label = item->GetGameObject().GetComponentInChildren<engine::Text>())
        label->SetText(fmt::format("Item {}", realIndex));
}

} // namespace walks
