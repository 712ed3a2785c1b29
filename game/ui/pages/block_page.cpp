#include "game/ui/pages/block_page.h"

#include "engine/scene/time.h"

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
    // PENDING(relay): disconnect the battle rooms' relay client
    // PENDING(battle/net): reset GameRoomMgr when it exists
}

} // namespace ZarnGUI
