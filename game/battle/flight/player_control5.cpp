/*
 * Turns the stick into plane motion once per update, by way of the flight control and the
 * aerobatics manager. StartOfPlayerControl has to run first, since it builds both; until then an
 * update does nothing. StartAerobatic only raises flags that the next update acts on, and
 * SetSpecialReset lowers them so that normal flight resumes.
 */
#include "game/battle/flight/player_control5.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/aerobatics_manager.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/fly_controller_param.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

PlayerControl5::PlayerControl5() = default;
// Defined here, where FlyControl and AerobaticsManager are complete types, because the unique_ptr
// members must be able to delete them.
PlayerControl5::~PlayerControl5() = default;

void PlayerControl5::StartOfPlayerControl() {
    IsAerobatic = false;
    _aerobaticLastStep = false;
    _aerobaticType = Zarn::AerobaticType::None;
    _resetFighter = false;
    _aerobaticFlag = true;

    executeOrder = GetComponent<ExecuteOrder>();
    _playerPlaneAction = executeOrder->playerPlaneAction;
    modelTF = executeOrder->fightRotate;
    speedControl = executeOrder->speedControl;

    // A second start replaces both helpers, so pointers taken earlier from GetFlyControl or
    // GetAerobaticsManager must be fetched again.
    flyControl = std::make_unique<FlyControl>(GetGameObject(), modelTF->GetGameObject());
    flyControl->initTransfomrAndScript(*executeOrder);
    _aerobaticsManager = std::make_unique<AerobaticsManager>();
    _aerobaticsManager->Init(*executeOrder);

    const float rotateSpeed = _playerPlaneAction ? _playerPlaneAction->PlaneProperty.RotateSpeed : 0.0f;
    CfgDataCollection::GetTextCfg<FlyControllerParam>()->UpdateParams(*this, rotateSpeed);
}

void PlayerControl5::UpdateOfPlayerControl() {
    if (!flyControl)
        return;
    if (!_resetFighter) {
        executeOrder->ResetModelAnchor();
        _resetFighter = true;
    }
    ControlInputMgr& controls = ControlInputMgr::Instance();
    controls.Refresh();
    const engine::Vector2 input = controls.Output;
    flyControl->OnUpdate(input.x, input.y, 0.0f);

    if (IsAerobatic) {
        // The first frame of a manoeuvre only prepares it and the next one takes its first step.
        // The return below keeps normal steering and forward motion out meanwhile.
        if (_aerobaticFlag) {
            _aerobaticFlag = false;
            _aerobaticsManager->Prepare();
        } else {
            _aerobaticsManager->Update();
        }
        return;
    }
    // Runs on every normal frame until SetAerobaticLastStep(false) or a new start clears the flag.
    if (_aerobaticLastStep)
        _aerobaticsManager->Update();
    flyControl->setGravityMove(input.x, input.y, 0.0f, true);
    flyControl->setFighterLocal(input.x, input.y, 0.0f, maxFighterAngle);
    flyControl->DoGeneralFollow();

    // Distance is speed times frame time: 200 over 0.02 seconds moves the plane 4 units.
    if (!EnterAnimMgr::IsPlayingNow())
        GetTransform().Translate(engine::Vector3::Forward() * (speedControl->GetSpeed() * engine::Time::DeltaTime()));
}

void PlayerControl5::StartAerobatic(Zarn::AerobaticType aerobaticType, bool isHorizontalLeft) {
    _aerobaticType = aerobaticType;
    IsAerobatic = true;
    if (_aerobaticsManager)
        _aerobaticsManager->IsHorizontalLeft = isHorizontalLeft;
}

void PlayerControl5::SetSpecialReset() {
    IsAerobatic = false;
    _aerobaticLastStep = true;
    _aerobaticFlag = true;
}

const FlyCtlParams& PlayerControl5::GetFlyCtrParams() const {
    // Read every frame by the speed control: a reference, since the parameters hold curves.
    static const FlyCtlParams defaults;
    return flyControl ? flyControl->flyControlParams : defaults;
}

} // namespace Zarn
