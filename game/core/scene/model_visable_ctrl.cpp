#include "game/core/scene/model_visable_ctrl.h"

#include "engine/scene/game_object.h"
#include "game/battle/net/game_room_mgr.h"
#include <algorithm>

namespace Zarn {

bool ModelVisableCtrl::ShowsIn(GameMode mode) const {
    const bool listed = std::ranges::find(displayInGameModes, mode) != displayInGameModes.end();
    return listed != invert;
}

void ModelVisableCtrl::OnObjectCreated() {
    // The room's mode as it stands when the object comes to life; later changes are not followed.
    GetGameObject().SetActive(ShowsIn(GameRoomMgr::Inst()->GetGameMode()));
}

} // namespace Zarn
