#pragma once

#include "game/ui/binding/item_collection_binding.h"
#include "game/ui/widgets/layout/loop_item_source.h"

namespace Zarn {

/// A collection binding that feeds a recycling container instead of making one view per item:
/// the container on the same object reads its count, and a subclass turns the collection's
/// inserts, removes and clears into work on the container's pool.
class ItemCollectionExtendBinding : public ItemCollectionBinding, public ILoopItemSource {
public:
    /// The bound collection's count; 0 while unbound.
    int ItemsCount() const override { return ItemCollectionBinding::ItemsCount(); }
    /// Trims the path; an empty one is reported.
    void OnEdited() override;
};

} // namespace Zarn
