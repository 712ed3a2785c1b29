#include "game/ui/pages/block_page.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/time.h"
#include "game/battle/net/game_room_mgr.h"

namespace ZarnGUI {

void BlockPage::OnCreate() {
    duration = 0.0f;
}

void BlockPage::OnBringIn() {
    duration = 0.0f;
    _privateCircleActiveProperty.SetValue(Param.TryGet<bool>("CircleActive", true));
}

void BlockPage::OnDismiss(bool) {
    duration = 0.0f;
    Param.Clear();
}

void BlockPage::OnDisabled() {
    duration = 0.0f;
}

void BlockPage::OnFrame() {
    // Game time: a paused game does not run the timeout down.
    duration += engine::Time::DeltaTime();
    if (duration <= MaxDutation)
        return;
    Hide(false);
    // Whatever the game waited for is given up, and with it any room it was joining.
    engine::RelayClient::Disconnect();
    if (Zarn::GameRoomMgr::Exist())
        Zarn::GameRoomMgr::Inst()->Reset();
}

} // namespace ZarnGUI
