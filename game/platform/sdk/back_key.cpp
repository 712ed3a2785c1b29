#include "game/ui/pages/back.h"

#include "engine/device/device_info.h"
#include "engine/input/input.h"
#include "game/battle/field/battle_manager.h"
#include "game/core/utils/utils.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/platform/sdk/channel_sdk_binding.h"
#include "game/ui/pages/dialog_page.h"

// The back key: the channel's own exit prompt where it has one, else the game's, never in a running battle.
namespace ZarnGUI {

void Back::OnFrame() {
    if (!Zarn::ABManager::Loaded)
        return;
    if (Zarn::BattleManager::Exist() && !Zarn::BattleManager::Inst()->OverPageReady())
        return;
    if (!engine::Input::Main().BackKeyDown() || !PlatformHasBackKey())
        return;
    // A channel that has its own exit prompt shows it in place of the game's (a desktop build has
    // no channel service, so it always gets the game's dialog).
    if (Zarn::GameConfig::GetPlatform() == Zarn::Platform::China && Zarn::ChannelSdkBinding::IsSupportMethod("exit")) {
        Zarn::ChannelSdkBinding::CallMethod("exit");
        return;
    }
    DialogPage::Show("Quit", "ExitInfo", "", "Cancel", {}, "Quit", DialogPage::Handler([] { Zarn::Utils::QuitGame(); }),
                     true, true);
}

} // namespace ZarnGUI
