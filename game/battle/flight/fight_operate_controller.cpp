/*
 * Turns manoeuvre commands into a broadcast and a sound. Each command sends StartAerobatic with
 * its type and side, then plays its clip at the plane chosen by SetPlayer. The commands do not ask
 * IsAerobaticOpenInTutorial themselves; a caller that cares has to ask first.
 */
#include "game/battle/flight/fight_operate_controller.h"

#include "engine/scene/game_object.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/core/base/messenger.h"
#include "game/tutorial/battle/tutorial_controller.h"

namespace Zarn {

void FightOperateController::Construct() {
    GetGameObject().SetName("FightOperateController");
}

void FightOperateController::Climbout(bool isHorizontalLeft) {
    BrocastStartAerobaticMsg(AerobaticType::Climbout, isHorizontalLeft);
    PlaySpecialMoveAudioClip("SpecialMove_Climbout");
}

void FightOperateController::BackRoll(bool isHorizontalLeft) {
    BrocastStartAerobaticMsg(AerobaticType::FlipFlop, isHorizontalLeft);
    PlaySpecialMoveAudioClip("SpecialMove_BackRoll1");
}

void FightOperateController::HoriRollLeft() {
    // The rolls fix the side flag themselves, true for left and false for right, while the
    // climb-out and back roll pass on the caller's choice.
    BrocastStartAerobaticMsg(AerobaticType::RollLeft, true);
    PlaySpecialMoveAudioClip("SpecialMove_HoriRoll");
}

void FightOperateController::HoriRollRight() {
    BrocastStartAerobaticMsg(AerobaticType::RollRight, false);
    PlaySpecialMoveAudioClip("SpecialMove_HoriRoll");
}

void FightOperateController::BrocastStartAerobaticMsg(AerobaticType type, bool isHorizontalLeft) {
    // Listeners must register under the same name and argument types, as ClimboutAirflow does.
    Messenger<AerobaticType, bool>::Broadcast("StartAerobatic", type, isHorizontalLeft);
}

void FightOperateController::PlaySpecialMoveAudioClip(const std::string& clipId) {
    PlayerPlaneAction* player = _playerPlaneAction.Get();
    // Each clip id keeps just its latest result, so both rolls share one entry. Without a player
    // no clip is played and -1 is stored.
    _playSpecialClip[clipId] = player != nullptr ? UnitsAudioHelper::PlayClip(clipId, player->GetTransform()) : -1;
}

bool FightOperateController::IsAerobaticOpenInTutorial(AerobaticType type) {
    return TutorialController::IsAerobaticOpen(type);
}

void FightOperateController::SetPlayer(engine::GameObject& player) {
    // If the object has no PlayerPlaneAction, the reference is empty and later commands still
    // broadcast, but silently.
    _playerPlaneAction = player.GetComponent<PlayerPlaneAction>();
    // The stored results came from clips played for the previous player, so they are dropped with
    // it.
    _playSpecialClip.clear();
    _isGameOver = false;
}

} // namespace Zarn
