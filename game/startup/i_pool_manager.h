#pragma once

namespace Zarn {

/// What a pool's holder object shows of its pool, and how it lets the pool go with its scene.
class IPoolManager {
public:
    virtual ~IPoolManager() = default;
    virtual int ActiveCount() const = 0;
    virtual int TotalCount() const = 0;
    virtual int AvailableCount() const = 0;
    virtual void Release() = 0;
};

} // namespace Zarn
