#pragma once

#include "game/ui/binding/collection.h"

#include <memory>

namespace Zarn {

/// Get-or-add on a bound list: the item at an index, or one new item appended at the end (which
/// the list's views see as an insert) when the index lies past it.
class CollectEx {
public:
    template <typename T>
    static std::shared_ptr<T> GetOrAddItem(Collection<T>& collection, int index) {
        return UIBindingHelper::GetItem(index, collection);
    }
};

} // namespace Zarn
