#include "game/ui/pages/block_page.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/time.h"
#include "game/battle/net/game_room_mgr.h"

// A block page that waited too long gives up what the game waited for, and any room it was joining.
namespace ZarnGUI {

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
