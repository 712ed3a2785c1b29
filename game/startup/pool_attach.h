#pragma once

#include "engine/scene/component.h"

namespace Zarn {

class IPoolManager;

/// On a pool's holder object: shows the pool's counts and releases the pool when the holder
/// goes with its scene, so the next scene builds a fresh one.
class PoolAttach : public engine::Component {
public:
    IPoolManager* PoolManager = nullptr;

    int TotalCount() const;
    int ActiveCount() const;
    int AvailableCount() const;

protected:
    void OnObjectDestroyed() override;
};

} // namespace Zarn
