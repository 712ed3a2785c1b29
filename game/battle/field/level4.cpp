#include "game/battle/field/level4.h"

#include "engine/input/gestures/gesture_hub.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/disconnect_processor.h"
#include "game/battle/net/pages/reconnect_pages.h"
#include "game/startup/loader.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/widgets/text/text_interception_mgr.h"

namespace Zarn {

void Level4::Construct() {
    if (UICanvas)
        ZarnGUI::PageMgr::UICam = UICanvas->worldCamera;
    if (UIParent)
        ZarnGUI::PageMgr::SetUIParent(UIParent.Get());
    TextInterceptionMgr::Init(true);
}

void Level4::OnFirstFrame() {
    StartRoutine(StartScene());
}

engine::Routine Level4::StartScene() {
    // The pages of the scene before are dropped.
    if (ZarnGUI::PageCaches::Exist())
        engine::Object::Destroy(&ZarnGUI::PageCaches::Inst()->GetGameObject());
    co_await engine::NextFrame{};
    InitUIEnv();
    if (BattleContext::IsOnlineGame() && !engine::RelayClient::OfflineMode()) {
        auto& processor = GetGameObject().AddComponent<DisconnectProcessor>();
        GetGameObject().AddComponent<ReconnectPages>().Bind(processor);
    }
    engine::GestureHub::Main().SetGlobalTouchFilter({});
    // PENDING(battle/camera): with LocalSettings.AutoSwitchQuality, the FPSMonitor counts (or counts
    // silently in an unfinished flight tutorial).
}

void Level4::InitUIEnv() {
    // The HUD's world layer (target frames, radar arrows) sits under the base pages.
    Loader::InstantiateUITemplate("BattleHUD", ZarnGUI::PageMgr::GetPageRootParent(ZarnGUI::PageType::BasePage));
    if (auto* page = dynamic_cast<HUDPage*>(ZarnGUI::PageMgr::ShowBasePage("HUDPage")))
        BattlefieldMsgNotifier::Inst()->HUDPage = page;
}

} // namespace Zarn
