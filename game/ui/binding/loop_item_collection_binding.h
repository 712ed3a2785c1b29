#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/item_collection_binding.h"

#include <map>
#include <memory>

namespace Zarn {

class ItemModelView;
class LoopItemWrapper;

/// Hands a collection's items to the fixed pool of a looping wrapper. It keeps which item
/// stands at each position, following the collection (later positions shift on an insert or a
/// remove, a clear empties it), and a pooled view whose position now holds another item is
/// given that item at once.
class LoopItemCollectionBinding : public ItemCollectionBinding {
public:
    engine::Ref<LoopItemWrapper> ItemWrapper;

    void OnEdited() override;
    void OnItemInsert(int position, std::shared_ptr<ItemContext> item) override;
    void OnItemRemove(int position) override;
    void OnItemsClear() override;

    /// The wrapper's notice: a pooled view now shows `realIndex`.
    void OnInitializeItem(ItemModelView* modelView, int index, int realIndex);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    /// Gives every shown view from `from` on the item now at its position.
    void RefreshShown(int from);

    std::map<int, std::shared_ptr<ItemContext>> _itemsMap;
};

/// The looping collection binding used in templates.
class ViewLoopItemBinding : public LoopItemCollectionBinding {};

} // namespace Zarn
