#pragma once

namespace Zarn {

/// What a recycling container asks of the collection it shows: how many items there are.
/// The collection binding on the container's object answers it; the container then hands
/// each pool item that comes into view, with the index of the item it now shows, to the
/// container's `onInitializeItem` listeners, which fill it.
class ILoopItemSource {
public:
    virtual ~ILoopItemSource() = default;
    virtual int ItemsCount() const = 0;
};

} // namespace Zarn
