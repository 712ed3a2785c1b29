/*
 * Compares list membership with `invert`, so an empty list shows the model nowhere, or everywhere
 * when inverted.
 */
#include "game/core/scene/model_visable_ctrl.h"

#include <algorithm>

namespace Zarn {

bool ModelVisableCtrl::ShowsIn(GameMode mode) const {
    const bool listed = std::ranges::find(displayInGameModes, mode) != displayInGameModes.end();
    return listed != invert;
}

} // namespace Zarn
