#pragma once

#include "engine/base/value.h"

namespace Zarn::Services {

/// A premium's record in "Premiums" is "<seconds left>@<server seconds when stated>": the seconds
/// still left of it at `now`, never below 0; 0 for no record or an unreadable one.
double PremiumSecondsLeft(const engine::Value* stored, double now);

} // namespace Zarn::Services
