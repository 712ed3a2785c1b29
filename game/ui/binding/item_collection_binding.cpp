/*
 * Connects one collection of the model to a view class that derives from this one. Bind finds the
 * collection by path, adds four listeners to it and then replays its items through the same
 * OnItemInsert that later changes use, so a derived class has one way to build views. Unbind takes
 * the listeners off and clears the views. It has to run before another Bind, because a listener
 * added twice is called twice.
 */
#include "game/ui/binding/item_collection_binding.h"

#include "engine/base/log.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/model_view.h"

namespace Zarn {

void ItemCollectionBinding::Bind() {
    // The lookups work on a copy, so Path keeps its configured value for the next bind whatever
    // they do to the string.
    std::string path = Path;
    Zarn::ModelView* modelView = GetModelView(path);
    if (modelView == nullptr)
        return;
    _collection = modelView->FindCollection(path);
    if (_collection.Get() == nullptr) {
        IsPropertyFound = false;
        return;
    }
    _collection->OnItemInsert.Add(ItemInsertDelegate(this, &ItemCollectionBinding::OnItemInsert));
    _collection->OnItemRemove.Add(ItemRemoveDelegate(this, &ItemCollectionBinding::OnItemRemove));
    _collection->OnItemsClear.Add(ItemsClearDelegate(this, &ItemCollectionBinding::OnItemsClear));
    _collection->OnItemSelect.Add(ItemSelectDelegate(this, &ItemCollectionBinding::OnItemSelect));
    IsPropertyFound = true;
    // Set before the replay, so an Unbind that comes during an insert still removes the listeners.
    _subscribed = true;
    // A collection of three items arrives as inserts at 0, 1 and 2, in rising order, so each
    // position is the next free one.
    for (int position = 0; position < _collection->ItemsCount; ++position)
        OnItemInsert(position, _collection->GetBaseItem(position));
}

void ItemCollectionBinding::Unbind() {
    if (!_subscribed)
        return;
    // Cleared first, so a nested or repeated Unbind returns at once.
    _subscribed = false;
    // A collection that died with its model has no listeners left to remove; its views go all the same.
    if (CollectionBase* collection = _collection.Get()) {
        collection->OnItemInsert.Remove(ItemInsertDelegate(this, &ItemCollectionBinding::OnItemInsert));
        collection->OnItemRemove.Remove(ItemRemoveDelegate(this, &ItemCollectionBinding::OnItemRemove));
        collection->OnItemsClear.Remove(ItemsClearDelegate(this, &ItemCollectionBinding::OnItemsClear));
        collection->OnItemSelect.Remove(ItemSelectDelegate(this, &ItemCollectionBinding::OnItemSelect));
    }
    // Dropped before the clear, so ItemsCount() already gives 0 while a derived OnItemsClear runs.
    _collection = {};
    OnItemsClear();
}

void ItemCollectionBinding::OnEdited() {
    if (Path.empty())
        engine::Log::Error("Path Is Null \n" + Utils::GetDisplayHierarchy(&GetTransform()));
}

int ItemCollectionBinding::ItemsCount() const {
    return _collection.Get() != nullptr ? _collection->ItemsCount : 0;
}

// Empty by default, so a derived class overrides it only if it reacts to selection.
void ItemCollectionBinding::OnItemSelect(std::shared_ptr<ItemContext>) {}

} // namespace Zarn
