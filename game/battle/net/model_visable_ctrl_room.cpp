#include "game/core/scene/model_visable_ctrl.h"

#include "engine/scene/game_object.h"
#include "game/battle/net/game_room_mgr.h"

namespace Zarn {

void ModelVisableCtrl::OnObjectCreated() {
    // The room's mode as it stands when the object comes to life; later changes are not followed.
    GetGameObject().SetActive(ShowsIn(GameRoomMgr::Inst()->GetGameMode()));
}

} // namespace Zarn
