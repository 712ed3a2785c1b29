#include "game/core/data/regex_pools.h"

namespace Zarn {

// clang-format off
const engine::Regex RegexPools::PhoneNumberRegex(R"(^1[0-9]\d{9}$)");
// Texts are UTF-8 here, where the surrogate code units that "\p{Cs}" finds in UTF-16 text never
// occur; the characters they encode are exactly those beyond U+FFFF.
const engine::Regex RegexPools::WordRegex(R"([\x{10000}-\x{10FFFF}])");
// An address as mail servers take it: dot-separated atoms of at most 64 characters before the
// "@", a host of two or more labels of at most 63 letters, digits and inner hyphens, 254 characters
// in all, and nothing after it (not even a line feed).
const engine::Regex RegexPools::EmailRegex(R"(\A(?=[^@]{1,64}@)(?=.{1,254}\z)(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)\z)", engine::Regex::IgnoreCase);
const engine::Regex RegexPools::TimeFormatRegex(R"(^(((20[0-3][0-9]-(0[13578]|1[02])-(0[1-9]|[12][0-9]|3[01]))|(20[0-3][0-9]-(0[2469]|11)-(0[1-9]|[12][0-9]|30))) (20|21|22|23|[0-1][0-9]):[0-5][0-9]:[0-5][0-9])$)");
const engine::Regex RegexPools::planeCodeRegex(R"(\w+_[A-Z])");
const engine::Regex RegexPools::SpoilerRegex(R"(\w+_Spoiler)");
const engine::Regex RegexPools::SpoilerLRegex(R"(\w+_SpoilerL)");
const engine::Regex RegexPools::SpoilerRRegex(R"(\w+_SpoilerR)");
const engine::Regex RegexPools::WingQRegex(R"(\w+_WingQ[LR]$)");
const engine::Regex RegexPools::WingMRegex(R"(\w+_Wing.*[LR]$)");
const engine::Regex RegexPools::TailHRegex(R"(\w+_TailH[LR])");
const engine::Regex RegexPools::TailVRegex(R"(\w+_TailV)");
// clang-format on

} // namespace Zarn
