/*
 * Binds the parts of the player's plane and passes frames on to its control. PrepareExecuteOrder
 * has to run first: it resolves the anchors and copies the part references from the keeper.
 * StartOfExecuteOrder then starts those parts, handing most of them this object so that they can
 * reach the rest. OnFrame drives the player control, while the speed control is stepped separately
 * through UpdateExecuteOrder.
 */
#include "game/battle/flight/execute_order.h"

#include "engine/base/errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/effects/speed_line_manager.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/player_aerobatic_control.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/flight/speed_control.h"
#include "game/core/scene/transform_helper.h"
#include "game/core/time/time_ex.h"
#include "game/tutorial/battle/tutorial_controller.h"

namespace Zarn {

namespace {

// A missing anchor throws here, during preparation, so the accessors that return references can
// dereference theirs without a check afterwards.
engine::Transform& Anchor(const engine::Transform& root, std::string_view name) {
    engine::Transform* found = TransformHelper::FindChild(root, name);
    if (found == nullptr)
        throw engine::InvalidOperationError("The player plane has no anchor " + std::string(name) + ".");
    return *found;
}

} // namespace

void ExecuteOrder::PrepareExecuteOrder() {
    initTransform();
    initScript();
}

void ExecuteOrder::initTransform() {
    const engine::Transform& root = GetTransform();
    cameraOffsetTF = Anchor(root, "CameraOffset");
    cameraAero = Anchor(root, "CameraAero");
    fightRotate = Anchor(root, "FighterRotate");
    aeroRotate = Anchor(root, "AeroRotate");
    layerX = Anchor(root, "LayerX");
    // This lookup starts below LayerX and may find nothing without an error, which is why
    // ModelMaster returns a pointer and the other accessors references.
    modelMaster = TransformHelper::FindChild(*layerX, "Master");
}

void ExecuteOrder::initScript() {
    // A keeper that is already set is kept; the plane itself is searched just when the reference
    // is empty.
    if (!Keeper)
        Keeper = GetGameObject().GetComponent<PlayerPlaneHierarchyKeeper>();
    if (!Keeper)
        throw engine::InvalidOperationError("The player plane has no hierarchy keeper.");
    // Parts added after the keeper was made are gathered now.
    PlayerPlaneHierarchyKeeper& keeper = *Keeper;
    // This must precede the copies below. They are taken once, so a part the keeper gathers later
    // would not reach this object until the next preparation.
    keeper.FillMissingReferences();
    playerPlaneAction = keeper.GetPlayerPlaneAction();
    playerControl = keeper.PlayerControl;
    specialMove = keeper.PlayerAerobaticControl;
    speedControl = keeper.SpeedControl;
    playerAutoPilot = keeper.PlayerAutoPilot;
    zoomCameraCombine = keeper.ZoomCameraCombine;
    speedLineManager = keeper.SpeedLineManager;
}

void ExecuteOrder::StartOfExecuteOrder() {
    if (specialMove)
        specialMove->StartOfSpecialMoveGUI(*this);
    // The player control and the speed control are required and used unchecked, so preparation
    // must have bound both. The manoeuvres, autopilot and zoom camera may be absent and are then
    // skipped.
    playerControl->StartOfPlayerControl();
    speedControl->StartOfSpeedControl(*this);
    if (playerAutoPilot)
        playerAutoPilot->StartOfPlayerAutoPilot(*this);
    if (zoomCameraCombine)
        zoomCameraCombine->StartOfZoomCameraCombine(*this);
}

void ExecuteOrder::UpdateExecuteOrder() {
    // The check makes a call before preparation do nothing.
    if (speedControl)
        speedControl->UpdateOfSpeedControl();
}

void ExecuteOrder::ResetModelAnchor() {
    if (Keeper)
        Keeper->ResetFighter();
}

void ExecuteOrder::OnFrame() {
    // The player control is empty until preparation has run, so frames before that are skipped as
    // well.
    if (TimeEx::IsPaused() || !playerControl || EnterAnimMgr::IsPlayingNow())
        return;
    if (TutorialController::ForbidEnterMission())
        return;
    playerControl->UpdateOfPlayerControl();
}

} // namespace Zarn
