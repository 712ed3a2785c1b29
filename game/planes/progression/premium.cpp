/*
 * Builds a one-line text of a premium from its id, type name, time and strength, without its
 * price.
 */
#include "game/planes/progression/premium.h"

#include "engine/base/value.h"

namespace Zarn {

std::string Premium::ToString() const {
    return "[Premium: id=" + std::to_string(Id) + ", type=" + std::string(PremiumTypeName(Type)) +
           ", time=" + std::to_string(Time) + ", affect=" + engine::Value(Affect).ToString() + "]";
}

} // namespace Zarn
