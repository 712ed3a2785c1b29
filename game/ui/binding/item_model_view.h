#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/model_view.h"

#include <map>
#include <memory>
#include <vector>

namespace Zarn {

class BaseBinding;
class ItemContext;

/// The model view at the root of one item view of a list. Giving it an item binds every
/// binding of the item view to that item at once, in depth-first order; lookups are cached per
/// index, and an index's cache is dropped when it was filled for another item.
class ItemModelView : public ModelView {
public:
    /// Every binding of the subtree, inactive ones too; filled on the first `SetContext`.
    std::vector<engine::Ref<BaseBinding>> CachedBindings;

    void SetContext(std::shared_ptr<ItemContext> context, int index);
    /// The item the view shows, or null.
    const std::shared_ptr<ItemContext>& Item() const { return _item; }

    void CacheBinding();
    /// Enables or disables every binding of the subtree; a disabled binding stays subscribed.
    void Toggle(bool value);
    void EnableBinding() { Toggle(true); }
    void DisableBinding() { Toggle(false); }

private:
    std::shared_ptr<ItemContext> _item;
    std::map<int, std::weak_ptr<ItemContext>> _cacheOwners;
};

} // namespace Zarn
