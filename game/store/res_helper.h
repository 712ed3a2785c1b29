#pragma once

#include "game/store/res_cost.h"

#include <string>
#include <string_view>

namespace Zarn {

/// The resource ids of costs and rewards: several aliases stand for one resource, and every
/// comparison is made on the canonical id.
class ResHelper {
public:
    /// The canonical id of an alias ("JB" gives "gold", "ZS" "diamond", "XP" "T1"); any other id
    /// as it is.
    static std::string UnifyResId(std::string_view resId);
    /// A cost of no resource and no amount.
    static ResCost CreateEmptyRes() { return {}; }
    // PENDING(store): affordability checks and diamond prices of what is missing
};

} // namespace Zarn
