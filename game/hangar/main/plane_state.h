#pragma once

#include <cstdint>

namespace ZarnGUI {

/// A plane's purchase state on the hangar's pages.
enum class PlaneState : std::int32_t {
    Owner = 0,
    CanBuy = 1,
    CanBuyEarly = 2,
    Locked = 3,
    /// A theme plane of the open season whose trial has not started.
    Featured = 4,
    /// Sold before; bought again at its second-buy price.
    SecBuy = 5,
};

} // namespace ZarnGUI
