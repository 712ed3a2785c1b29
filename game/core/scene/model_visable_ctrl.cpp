#include "game/core/scene/model_visable_ctrl.h"

#include <algorithm>

namespace Zarn {

bool ModelVisableCtrl::ShowsIn(GameMode mode) const {
    const bool listed = std::ranges::find(displayInGameModes, mode) != displayInGameModes.end();
    return listed != invert;
}

void ModelVisableCtrl::OnObjectCreated() {
    // PENDING(battle): GetGameObject().SetActive(ShowsIn(GameRoomMgr::Inst().GameMode))
}

} // namespace Zarn
