#pragma once

#include "game/store/res_cost.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// What one kind and rarity of equipment costs to create, returns when recycled, costs to install,
/// remove and strengthen, and how long a strengthening lasts (seconds).
struct EquipmentSynthesizeItem {
    std::string equipment;
    ResCost price;
    ResCost reclaim;
    ResCost install;
    ResCost uninstall;
    ResCost strengthen;
    std::int32_t sustain = 0;

    std::string ToString() const;
};

} // namespace Zarn
