/*
 * Joins a collection, which reports changes by position, to a pool of views, which reports the
 * real index each view has come to show. Both meet in _itemsMap, keyed by position: collection
 * events rewrite the map and then refresh the shown views, while a scrolled view looks its item up
 * there. The wrapper's listener lives from object creation to destruction, independent of binding
 * and unbinding.
 */
#include "game/ui/binding/loop_item_collection_binding.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/binding/loop_item_wrapper.h"

namespace Zarn {
namespace {

using InitializeItem = engine::Delegate<void(ItemModelView*, int, int)>;

} // namespace

void LoopItemCollectionBinding::OnEdited() {
    if (!ItemWrapper)
        ItemWrapper = GetComponent<LoopItemWrapper>();
}

void LoopItemCollectionBinding::OnObjectCreated() {
    // Fills ItemWrapper from the same object if it was not assigned, so there is a wrapper to
    // listen to.
    OnEdited();
    if (LoopItemWrapper* wrapper = ItemWrapper.Get())
        wrapper->onInitializeItem.Add(InitializeItem(this, &LoopItemCollectionBinding::OnInitializeItem));
}

void LoopItemCollectionBinding::OnObjectDestroyed() {
    // Unbind ends in OnItemsClear, so the map lets go of its items here as well.
    Unbind();
    if (LoopItemWrapper* wrapper = ItemWrapper.Get())
        wrapper->onInitializeItem.Remove(InitializeItem(this, &LoopItemCollectionBinding::OnInitializeItem));
}

void LoopItemCollectionBinding::OnInitializeItem(ItemModelView* modelView, int, int realIndex) {
    auto found = _itemsMap.find(realIndex);
    // An index without an entry is ignored, and the view keeps the item it had.
    if (modelView != nullptr && found != _itemsMap.end())
        modelView->SetContext(found->second, realIndex);
}

void LoopItemCollectionBinding::OnItemInsert(int position, std::shared_ptr<ItemContext> item) {
    // Entries at and after the position move one on, as the items do in the collection.
    std::map<int, std::shared_ptr<ItemContext>> shifted;
    // Inserting C at 1 into {0: A, 1: B} gives {0: A, 2: B} here, and slot 1 is then free for C. A
    // new map is built because keys cannot be changed in place.
    for (auto& [index, entry] : _itemsMap)
        shifted.emplace(index >= position ? index + 1 : index, std::move(entry));
    shifted[position] = std::move(item);
    _itemsMap = std::move(shifted);
    // Must follow the swap, since RefreshShown reads _itemsMap.
    RefreshShown(position);
}

void LoopItemCollectionBinding::OnItemRemove(int position) {
    std::map<int, std::shared_ptr<ItemContext>> shifted;
    for (auto& [index, entry] : _itemsMap) {
        // Removing 1 from {0: A, 1: B, 2: C} drops B and gives {0: A, 1: C}.
        if (index != position)
            shifted.emplace(index > position ? index - 1 : index, std::move(entry));
    }
    _itemsMap = std::move(shifted);
    RefreshShown(position);
}

void LoopItemCollectionBinding::OnItemsClear() {
    _itemsMap.clear();
}

void LoopItemCollectionBinding::RefreshShown(int from) {
    const LoopItemWrapper* wrapper = ItemWrapper.Get();
    if (wrapper == nullptr)
        return;
    wrapper->ForEachShown([&](ItemModelView& modelView, int realIndex) {
        auto found = _itemsMap.find(realIndex);
        // Compares item pointers, so a view that already shows the right item is spared a full
        // rebind.
        if (realIndex >= from && found != _itemsMap.end() && modelView.Item() != found->second)
            modelView.SetContext(found->second, realIndex);
    });
}

} // namespace Zarn
