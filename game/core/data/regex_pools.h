#pragma once

#include "engine/base/regex.h"

namespace Zarn {

/// The compiled patterns that account pages, the customer-service page and scripts test typed
/// text against, and those that tell plane codes and plane model parts by name. Built once,
/// before first use.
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

    /// A plane code with a variant letter, anywhere in the text ("A03_B").
    static const engine::Regex planeCodeRegex;
    /// Names of the moving surfaces of a plane model, matched anywhere in the part's name: air
    /// brakes (left and right ones), canards, wing surfaces, tailplanes and fins.
    static const engine::Regex SpoilerRegex;
    static const engine::Regex SpoilerLRegex;
    static const engine::Regex SpoilerRRegex;
    static const engine::Regex WingQRegex;
    static const engine::Regex WingMRegex;
    static const engine::Regex TailHRegex;
    static const engine::Regex TailVRegex;
};

} // namespace Zarn
