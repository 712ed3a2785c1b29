#pragma once

#include "game/ui/binding/collection.h"

#include <memory>

namespace Zarn {

/// The item at a place of a page's list, made when the list is shorter: lists of the store keep
/// their items and refill them by place.
template <typename T>
std::shared_ptr<T> ItemAt(Collection<T>& list, int index) {
    while (list.Count() <= index)
        list.Add(std::make_shared<T>());
    return list.GetItem(index);
}

} // namespace Zarn
