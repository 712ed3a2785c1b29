#include "game/battle/field/level4.h"

#include "engine/input/gestures/gesture_hub.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/battle/effects/fps_monitor.h"
#include "game/battle/effects/quality_controller.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/input/ext_gestures.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/disconnect_processor.h"
#include "game/battle/net/pages/reconnect_pages.h"
#include "game/data/assets/loader.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"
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
    StartFrameRateMonitor();
}

// Outside the battle a drag that starts on a control is the control's, not the hangar camera's.
void Level4::Release() {
    engine::GestureHub::Main().SetGlobalTouchFilter(&ExtGestures::IsTouchedGUI);
}

void Level4::StartFrameRateMonitor() {
    const auto settings = ProfileMgr::Get<LocalSettings>();
    if (!settings || !settings->AutoSwitchQuality())
        return;
    if (BattleContext::GameMode() != GameMode::Tutorial) {
        if (QualityController::QualityLevel() != QualityLevel::Low)
            GetGameObject().AddComponent<FPSMonitor>().StartCount();
        return;
    }
    // The first flight lesson is measured without a word; its result is applied when it ends.
    const auto tutorial = ProfileMgr::Get<TutorialProfile>();
    if (tutorial && !tutorial->IsComplete(TutorialStage::LearnFight))
        GetGameObject().AddComponent<FPSMonitor>().SlienceCount();
}

void Level4::InitUIEnv() {
    // The HUD's world layer (target frames, radar arrows) sits under the base pages: a frame that
    // slides to the screen's edge passes beneath the HUD's panels, not over their readouts. The HUD
    // page may already be among them, so the layer goes first once the page is up.
    engine::GameObject* layer =
        Loader::InstantiateUITemplate("BattleHUD", ZarnGUI::PageMgr::GetPageRootParent(ZarnGUI::PageType::BasePage));
    if (auto* page = dynamic_cast<HUDPage*>(ZarnGUI::PageMgr::ShowBasePage("HUDPage")))
        BattlefieldMsgNotifier::Inst()->HUDPage = page;
    if (layer != nullptr)
        layer->GetTransform().SetAsFirstSibling();
}

} // namespace Zarn
