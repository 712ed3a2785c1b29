#pragma once

#include "game/planes/progression/premium_type.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One premium on sale: what it boosts, by how much, for how long one purchase lasts and its price.
struct Premium {
    std::int32_t Id = 0;
    PremiumType Type = PremiumType::None;
    std::vector<ResCost> Price;
    /// Seconds that one purchase buys.
    std::int32_t Time = 0;
    /// The boost's strength, scaled by the game mode's premium modulus in battle.
    float Affect = 0.0f;

    std::string ToString() const;
};

} // namespace Zarn
