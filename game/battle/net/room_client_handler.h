#pragma once

#include "game/core/base/component_singleton_ac.h"

#include <cstdint>

namespace Zarn {

/// Counts the events raised online in a frame and, when asked to, has the relay client send them
/// at the end of that frame instead of at its next send tick.
class RoomClientHandler : public ComponentSingletonAC<RoomClientHandler> {
public:
    static constexpr const char* kObjectName = "RoomClientHandler";

    bool SendEventImmediately = false;

    void Dispatch() { ++_dispatchCount; }
    std::int32_t DispatchCount() const { return _dispatchCount; }

protected:
    void Construct() override;
    void Release() override {}
    void OnEndOfFrame() override;

private:
    std::int32_t _dispatchCount = 0;
};

} // namespace Zarn
