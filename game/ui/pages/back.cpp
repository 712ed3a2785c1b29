#include "game/ui/pages/back.h"

#include "engine/device/device_info.h"
#include "engine/input/input.h"
#include "game/battle/field/battle_manager.h"
#include "game/core/utils/utils.h"
#include "game/startup/ab_manager.h"
#include "game/ui/pages/dialog_page.h"

namespace ZarnGUI {

bool Back::PlatformHasBackKey() {
    using Platform = engine::DeviceInfo::RuntimePlatform;
    switch (engine::DeviceInfo::Platform()) {
    case Platform::Android:
    case Platform::LinuxPlayer:
    case Platform::WindowsPlayer:
    case Platform::OSXPlayer:
        return true;
    default:
        return false;
    }
}

void Back::OnFrame() {
    if (!Zarn::ABManager::Loaded)
        return;
    if (Zarn::BattleManager::Exist() && !Zarn::BattleManager::Inst()->OverPageReady())
        return;
    if (!engine::Input::Main().BackKeyDown() || !PlatformHasBackKey())
        return;
    // PENDING(platform): on the China build, a channel SDK that supports "exit" shows its own prompt
    DialogPage::Show("Quit", "ExitInfo", "", "Cancel", {}, "Quit", DialogPage::Handler([] { Zarn::Utils::QuitGame(); }),
                     true, true);
}

} // namespace ZarnGUI
