#pragma once

#include "game/store/res_helper.h"

namespace Zarn {

/// The player's holdings as the profiles keep them: gold and diamonds in the user profile, every
/// resource that has no profile of its own in the miscellaneous-resource profile. The profiles
/// are read at each call, so a check sees the last reply.
class PlayerResAmounts : public IResAmountSource {
public:
    std::int32_t GetResAmount(std::string_view resId) const override;
};

} // namespace Zarn
