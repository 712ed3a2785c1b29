#pragma once

#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/single_binding.h"

#include <memory>

namespace Zarn {

class CollectionBase;
class ItemContext;

/// Shows the collection its path names (an accessor of the model) as item views. Binding
/// replays the current items as inserts; unbinding clears every item view.
class ItemCollectionBinding : public SingleBinding {
public:
    void Bind() override;
    void Unbind() override;
    void OnEdited() override;

    /// The bound collection's count; 0 while unbound.
    int ItemsCount() const;

    virtual void OnItemInsert(int position, std::shared_ptr<ItemContext> item) = 0;
    virtual void OnItemRemove(int position) = 0;
    virtual void OnItemsClear() = 0;
    virtual void OnItemSelect(std::shared_ptr<ItemContext> itemContext);

protected:
    BoundMember<CollectionBase> _collection;

private:
    bool _subscribed = false;
};

} // namespace Zarn
