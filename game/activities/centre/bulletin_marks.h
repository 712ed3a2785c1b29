#pragma once

#include "game/activities/centre/bulletin_cfg_data.h"

#include <cstdint>

namespace Zarn {

/// Whether a bulletin's dot is on: a bulletin with something to collect ("Reward", "Promotion2",
/// "BindAccount") until it is confirmed; any other until it was seen.
class BulletinMarks {
public:
    static bool IsOn(const BulletinCfgItem& bulletin);
    /// The listed bulletins whose dot is on.
    static std::int32_t Count();
};

} // namespace Zarn
