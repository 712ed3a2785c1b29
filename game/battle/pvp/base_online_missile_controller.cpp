/*
 * Starts the mission once the room reports its battlefield loaded, then refreshes the HUD clock
 * about once a second until the battle is over.
 */
#include "game/battle/pvp/base_online_missile_controller.h"

#include "engine/scene/time.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/net/game_room_mgr.h"

namespace Zarn {

void BaseOnlineMissileController::OnEventCall(std::uint8_t, const engine::Value&, std::int32_t) {}

void BaseOnlineMissileController::OnFirstFrame() {
    StartRoutine(WaitForBattlefield());
}

engine::Routine BaseOnlineMissileController::WaitForBattlefield() {
    co_await engine::WaitUntil{[] { return GameRoomMgr::Exist() && GameRoomMgr::Inst()->FinishLoadBattlefield; }};
    // The room may have closed during the wait, in which case no mission starts.
    if (!GameRoomMgr::Inst()->GameClosed)
        MissionStart();
}

void BaseOnlineMissileController::OnFrame() {
    if (!GameRoomMgr::Exist() || !GameRoomMgr::Inst()->IsInBattle()) {
        // Once out of battle the controller switches itself off, which ends these frame updates.
        SetEnabled(false);
        return;
    }
    // The interval starts at 0, so the first frame in battle updates the clock at once.
    if (timeUpdateInterval > 0.0f) {
        timeUpdateInterval -= engine::Time::DeltaTime();
        return;
    }
    timeUpdateInterval = 1.0f;
    // Divided by 1000 for the HUD: 90500 becomes 90.5.
    if (BattlefieldMgr::Exist())
        BattlefieldMsgNotifier::Inst()->UpdateTime(static_cast<float>(BattlefieldMgr::Inst()->LeftTime()) / 1000.0f);
}

} // namespace Zarn
