/*
 * Writes a synthesis row as one line of text, each cost through its own ToString and the
 * strengthening time as a plain number.
 */
#include "game/planes/equipment/equipment_synthesize_item.h"

namespace Zarn {

std::string EquipmentSynthesizeItem::ToString() const {
    return "[EquipmentSynthesizeItem: equipment=" + equipment + ", price=" + price.ToString() +
           ", reclaim=" + reclaim.ToString() + ", install=" + install.ToString() +
           ", uninstall=" + uninstall.ToString() + ", strengthen=" + strengthen.ToString() +
           ", sustain=" + std::to_string(sustain) + "]";
}

} // namespace Zarn
