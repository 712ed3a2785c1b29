#pragma once

#include "engine/scene/component.h"
#include "game/ui/widgets/layout/loop_item_source.h"

namespace Zarn {
class ItemModelView;
}

namespace walks {

/// A plain count of items for a walk's recycling list, standing in for a bound collection: each
/// pool item that comes into view is labelled "Item <index>" with the index it now shows. It
/// only lets walks scroll a long list until pages with bound lists are on screen.
class WalkListSource : public engine::Component, public Zarn::ILoopItemSource {
public:
    int count = 0;
    /// How many times a pool item was handed an item.
    int filled = 0;

    int ItemsCount() const override;
    void Fill(Zarn::ItemModelView* item, int index, int realIndex);
};

} // namespace walks
