#pragma once

#include "engine/base/regex.h"

namespace Zarn {

/// The compiled input patterns that account pages, the customer-service page and scripts test
/// typed text against. Built once, before first use.
class RegexPools {
public:
    /// An 11-digit mobile number starting with 1.
    static const engine::Regex PhoneNumberRegex;
    /// A character outside the basic plane, such as an emoji.
    static const engine::Regex WordRegex;
    /// A whole e-mail address, in any letter case.
    static const engine::Regex EmailRegex;
    /// "yyyy-MM-dd HH:mm:ss" from 2000 to 2039, with days up to 30 or 31 by month.
    static const engine::Regex TimeFormatRegex;
};

} // namespace Zarn
