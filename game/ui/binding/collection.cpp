/*
 * Turns item clicks into a selection: one delegate, built in the constructor and holding the
 * collection only through a weak anchor, passes the clicked item to Select.
 */
#include "game/ui/binding/collection.h"

namespace Zarn {

CollectionBase::CollectionBase() : _anchor(std::make_shared<Anchor>(Anchor{this})) {
    std::weak_ptr<Anchor> anchor = _anchor;
    _selectListener = ItemContext::ClickListener([anchor](std::shared_ptr<ItemContext> item) {
        if (std::shared_ptr<Anchor> alive = anchor.lock())
            alive->collection->Select(std::move(item));
    });
}

CollectionBase::~CollectionBase() = default;

void CollectionBase::Select(std::shared_ptr<ItemContext> context) {
    if (context == SelectedItem)
        return;
    // Set before the event, so a listener that selects the same context again returns at the check
    // above.
    SelectedItem = context;
    OnItemSelect.Invoke(context);
    LastSelectedItem = std::move(context);
}

} // namespace Zarn
