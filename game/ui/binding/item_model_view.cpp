/*
 * Points a whole item view at one item. SetContext stores the item, makes it the lookup context
 * and then rebinds the bindings below, which were collected once and are reused for later items.
 */
#include "game/ui/binding/item_model_view.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/base_binding.h"
#include "game/ui/binding/context.h"

namespace Zarn {

void ItemModelView::SetContext(std::shared_ptr<ItemContext> context, int index) {
    // A cache filled for another item would bind this one to the old item's members.
    auto owner = _cacheOwners.find(index);
    // An owner that has died locks to null, which differs from a live item, so its cache is
    // dropped too.
    if (owner != _cacheOwners.end() && owner->second.lock() != context)
        ClearCache(index);
    _cacheOwners[index] = context;
    _item = std::move(context);
    // Context is a bare pointer; _item holds the shared ownership that keeps it valid.
    Context = _item.get();
    // Context and prefix have to be in place before the loop, since Rebind makes the bindings look
    // up their members again.
    CachePathPrefix = index;
    if (CachedBindings.empty())
        CacheBinding();
    for (const engine::Ref<BaseBinding>& ref : CachedBindings) {
        BaseBinding* binding = ref.Get();
        if (binding == nullptr)
            continue;
        binding->ModelView = this;
        binding->Rebind();
    }
}

void ItemModelView::CacheBinding() {
    CachedBindings.clear();
    for (BaseBinding* binding : GetGameObject().GetComponentsInChildren<BaseBinding>(true))
        CachedBindings.emplace_back(binding);
}

void ItemModelView::Toggle(bool value) {
    // Searches the subtree afresh instead of using CachedBindings, so it also works before the
    // first SetContext.
    for (BaseBinding* binding : GetGameObject().GetComponentsInChildren<BaseBinding>(true))
        binding->SetEnabled(value);
}

} // namespace Zarn
