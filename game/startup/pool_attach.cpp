/*
 * Answers the count queries from PoolManager, or with 0 while that pointer is null, and turns the
 * destruction of its object into a Release call.
 */
#include "game/startup/pool_attach.h"

#include "game/startup/i_pool_manager.h"

namespace Zarn {

int PoolAttach::TotalCount() const {
    return PoolManager != nullptr ? PoolManager->TotalCount() : 0;
}

int PoolAttach::ActiveCount() const {
    return PoolManager != nullptr ? PoolManager->ActiveCount() : 0;
}

int PoolAttach::AvailableCount() const {
    return PoolManager != nullptr ? PoolManager->AvailableCount() : 0;
}

void PoolAttach::OnObjectDestroyed() {
    if (PoolManager != nullptr)
        PoolManager->Release();
}

} // namespace Zarn
