/*
 * Replaces the unbound default with opaque white, since a zeroed colour would be transparent.
 */
#include "game/ui/binding/color_binding.h"

namespace Zarn {

engine::Color ColorBinding::UnboundValue() const {
    return engine::Color{1, 1, 1, 1};
}

} // namespace Zarn
