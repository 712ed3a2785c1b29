/*
 * Prepares and times the player's manoeuvres. Init copies the nodes and controls out of
 * ExecuteOrder, so they must be bound before it runs. It then derives the time scale, which
 * CalTime applies to the step times.
 */
#include "game/battle/flight/base_aerobatics.h"

#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

void BaseAerobatics::Init(ExecuteOrder& order) {
    stateRest = false;
    isSendEndMsg = false;
    executeOrder = order;
    thisTransform = order.GetTransform();
    modelTF = order.fightRotate;
    aeroRotate = order.aeroRotate;
    layerX = order.layerX;
    cameraOffsetTF = order.cameraOffsetTF;
    cameraAero = order.cameraAero;
    playerControl = order.playerControl;
    aerobaticControl = order.specialMove;
    basicHorizRollTime = CfgDataCollection::GetEtcParamCfgData()->BaseAerobaticDuration();
    // This has to come last, as it reads the executeOrder and basicHorizRollTime set above.
    RefreshTimeScale();
}

void BaseAerobatics::RefreshTimeScale() {
    const float dodge = executeOrder && executeOrder->playerPlaneAction
                            ? executeOrder->playerPlaneAction->PlaneProperty.DodgeMotionSpd
                            : 0.0f;
    // With a basic time of 0.8 and a dodge speed of 2, the scale is 0.5 / 0.8 = 0.625. If either
    // is not positive, the previous scale stays, which also avoids dividing by 0.
    if (basicHorizRollTime > 0.0f && dodge > 0.0f)
        aeroTimePro = (1.0f / dodge) / basicHorizRollTime;
}

// At most one turn is added or removed, so input must lie above -540 and not beyond 540: 270
// becomes -90, and -180 becomes 180.
float BaseAerobatics::CorrectRot(float r) {
    if (r >= 0.0f) {
        if (r <= 0.05f)
            return 0.0f;
        return r <= 180.0f ? r : r - 360.0f;
    }
    if (r >= -0.05f)
        return 0.0f;
    return r > -180.0f ? r : r + 360.0f;
}

void BaseAerobatics::SendMsgEndingForTrail(int type, float timeLeft) {
    Messenger<AerobaticType, float>::Broadcast("EndingAeroHorizRoll", static_cast<AerobaticType>(type), timeLeft);
}

void BaseAerobatics::SendMsgEndForTrail() {
    Messenger<>::Broadcast("EndAero");
}

} // namespace Zarn
