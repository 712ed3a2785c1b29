#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/widgets/layout/item_collection_extend_binding.h"

#include <map>
#include <memory>

namespace Zarn {

class ItemModelView;
class LoopItemContainer;

/// Shows a bound collection in the recycling container on the same object. It keeps the item
/// at each position, following the collection: later positions shift on an insert or a remove,
/// and a clear empties it. A pool item that comes into view is given the item at its position;
/// any number of changes in one frame cost one layout refresh at the frame's end, which hands
/// every shown pool item the item now at its position and parks the items past the end.
class LoopExtendBinding : public ItemCollectionExtendBinding {
public:
    engine::Ref<LoopItemContainer> ItemWrapper;

    void OnEdited() override;
    void OnItemInsert(int position, std::shared_ptr<ItemContext> item) override;
    void OnItemRemove(int position) override;
    void OnItemsClear() override;

    /// The container's notice: a pool item now shows `realIndex`.
    void OnInitializeItem(ItemModelView* modelView, int index, int realIndex);
    /// Stops a fling and owes one layout refresh at the end of this frame.
    void UpdateLoopContainer();

    /// The item held for a position, or null.
    std::shared_ptr<ItemContext> ItemAt(int position) const;
    bool RefreshPending() const { return _needReStartCoro; }

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;

private:
    engine::Routine Routine_LayoutRefresh();

    bool _needReStartCoro = false;
    engine::RoutineHandle _refreshCoro;
    std::map<int, std::shared_ptr<ItemContext>> _itemsMap;
};

/// The recycling collection binding that templates place beside a `GridLayoutContainer`.
class ViewLoopExtendBinding : public LoopExtendBinding {};

} // namespace Zarn
