#pragma once

#include "game/battle/units/unit_kinds.h"

#include <cstdint>

namespace Zarn {

/// The gold paid for destroying a ground unit of a kind and level.
class EtcUnitAttrUtils {
public:
    static std::int32_t GetKillEtcUnitRewardGold(SpecificType type, std::int32_t level);
};

} // namespace Zarn
