#pragma once

#include <cstdint>

namespace Zarn {

/// What the behaviour of a unit that no player flies tells about itself: the level or AI id it
/// was made from, which the kill gold and the battle's event log read.
class INpcAction {
public:
    virtual ~INpcAction() = default;
    virtual std::int32_t GetAIId() const = 0;
};

} // namespace Zarn
