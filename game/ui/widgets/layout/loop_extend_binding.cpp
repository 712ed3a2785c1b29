#include "game/ui/widgets/layout/loop_extend_binding.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/widgets/layout/loop_item_container.h"

#include <algorithm>

namespace Zarn {
namespace {

using InitializeItem = engine::Delegate<void(ItemModelView*, int, int)>;

} // namespace

void LoopExtendBinding::OnEdited() {
    ItemCollectionExtendBinding::OnEdited();
    if (!ItemWrapper)
        ItemWrapper = GetComponent<LoopItemContainer>();
}

void LoopExtendBinding::OnObjectCreated() {
    ItemCollectionExtendBinding::OnObjectCreated();
    if (LoopItemContainer* container = ItemWrapper.Get())
        container->onInitializeItem.Add(InitializeItem(this, &LoopExtendBinding::OnInitializeItem));
}

void LoopExtendBinding::OnEnabled() {
    // A refresh cut off by a disable runs now.
    if (_needReStartCoro && !_refreshCoro.IsRunning())
        UpdateLoopContainer();
}

void LoopExtendBinding::OnDisabled() {
    if (_refreshCoro.IsRunning())
        StopRoutine(_refreshCoro);
    _refreshCoro = {};
}

void LoopExtendBinding::OnObjectDestroyed() {
    ItemCollectionExtendBinding::OnObjectDestroyed();
    if (_refreshCoro.IsRunning())
        StopRoutine(_refreshCoro);
    if (LoopItemContainer* container = ItemWrapper.Get())
        container->onInitializeItem.Remove(InitializeItem(this, &LoopExtendBinding::OnInitializeItem));
}

void LoopExtendBinding::OnInitializeItem(ItemModelView* modelView, int, int realIndex) {
    const auto found = _itemsMap.find(realIndex);
    if (modelView != nullptr && found != _itemsMap.end())
        modelView->SetContext(found->second, realIndex);
}

void LoopExtendBinding::OnItemInsert(int position, std::shared_ptr<ItemContext> item) {
    // Entries at and after the position move one on, as the items do in the collection.
    std::map<int, std::shared_ptr<ItemContext>> shifted;
    for (auto& [index, entry] : _itemsMap)
        shifted.emplace(index >= position ? index + 1 : index, std::move(entry));
    shifted[position] = std::move(item);
    _itemsMap = std::move(shifted);
    LoopItemContainer* container = ItemWrapper.Get();
    if (container != nullptr && container->GetGameObject().IsActiveInHierarchy()) {
        if (ItemModelView* view = container->GetModeView(position))
            view->ClearCache();
    }
    UpdateLoopContainer();
}

void LoopExtendBinding::OnItemRemove(int position) {
    std::map<int, std::shared_ptr<ItemContext>> shifted;
    for (auto& [index, entry] : _itemsMap) {
        if (index != position)
            shifted.emplace(index > position ? index - 1 : index, std::move(entry));
    }
    _itemsMap = std::move(shifted);
    UpdateLoopContainer();
}

void LoopExtendBinding::OnItemsClear() {
    _itemsMap.clear();
    UpdateLoopContainer();
}

void LoopExtendBinding::UpdateLoopContainer() {
    LoopItemContainer* container = ItemWrapper.Get();
    if (container == nullptr)
        return;
    if (engine::ScrollRect* scroll = container->ScrollRect.Get();
        scroll != nullptr && (scroll->GetVelocity().x != 0 || scroll->GetVelocity().y != 0))
        scroll->StopMovement();
    // A change while the list is hidden is owed to it and shown when it comes back.
    _needReStartCoro = true;
    if (!_refreshCoro.IsRunning() && GetGameObject().IsActiveInHierarchy())
        _refreshCoro = StartRoutine(Routine_LayoutRefresh());
}

std::shared_ptr<ItemContext> LoopExtendBinding::ItemAt(int position) const {
    const auto found = _itemsMap.find(position);
    return found == _itemsMap.end() ? nullptr : found->second;
}

engine::Routine LoopExtendBinding::Routine_LayoutRefresh() {
    co_await engine::WaitForEndOfFrame{};
    if (LoopItemContainer* container = ItemWrapper.Get()) {
        // Items that came while the list was hidden have no pool rows yet: the pool grows to what
        // the collection and the view need before the rows are handed their items.
        if (const int count = container->ItemsCount(); count > 0)
            container->GetModeView(std::min(count, std::max(container->InitialCount(), 1)) - 1);
        container->LayoutRefresh();
    }
    _refreshCoro = {};
    _needReStartCoro = false;
}

} // namespace Zarn
