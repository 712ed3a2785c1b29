/*
 * Decides when a tutorial may begin and hands it to the hangar guide. StartGarageTutorial waits
 * through Invoker for a ready page, then CheckTutorial leads to InitTutorial, which makes the
 * guide and starts the first stage that TutorialUtils lets through. StartWork does nothing without
 * a guide, so HangarGuider::Init has to come before it on that path. LearnHowToFight skips the
 * search for a stage: it prepares the profiles and opens the lesson's battle directly.
 */
#include "game/tutorial/tutorial_mgr.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "game/battle/field/campaign_battle.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/base/messenger.h"
#include "game/core/device/utility.h"
#include "game/core/time/invoker.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/startup/scenes/level_manager.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_mgr.h"

#include "game/tutorial/tutorial_utils.h"
#include <algorithm>

namespace Zarn {

namespace {

/// The first battle has no campaign level.
constexpr std::int32_t kTutorialStage = 0;

/// The page is up and has finished coming in.
bool PageReady(const char* name) {
    const ZarnGUI::AbstractPage* page = ZarnGUI::PageMgr::GetExistedPage(name);
    return page != nullptr && page->GetGameObject().IsActiveInHierarchy() && page->IsFinishedBringIn();
}

} // namespace

void TutorialMgr::Construct() {
    GetGameObject().SetName("TutorialMgr");
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void TutorialMgr::Release() {
    // The waiting event points at this object, so it is cancelled here to keep it from calling
    // back after the release. The invoker may itself be gone by then, hence the question first.
    if (Invoker::Exist())
        Invoker::Inst()->CancelInvokeEventByGroupId(DelayInvokeGroup);
}

bool TutorialMgr::IsWork() {
    for (const TutorialStage stage : TutorialUtils::AllTutorialStages())
        if (TutorialUtils::CanStart(stage, true))
            return true;
    return false;
}

void TutorialMgr::StopWork(bool closeHotArea) {
    // A stop may be sent while no guide is listening, for example from ResetData at login, so the
    // broadcast does not demand a listener.
    Messenger<bool>::Broadcast(kStopWorkEvent, closeHotArea, MessengerMode::DontRequireListener);
}

void TutorialMgr::StartWork(TutorialStage stage) {
    if (!Common::Utility::InternetReachabe())
        return;
    const TutorialStep first = TutorialUtils::GetFirstStep(stage);
    if (first == TutorialStep::None)
        return;
    HangarGuider* guide = HangarGuider::Inst();
    if (guide == nullptr)
        return;
    // The stop flag is lifted before the step is entered, so that a guide stopped earlier does not
    // begin its new step still marked as stopped.
    guide->SetStopTutorial(false);
    guide->EnterStep(first);
}

void TutorialMgr::StartGarageTutorial() {
    const auto progress = ProfileMgr::Get<TutorialProfile>();
    const auto& stages = TutorialUtils::AllTutorialStages();
    // With every stage complete there is nothing to wait for, and no event is queued.
    if (std::all_of(stages.begin(), stages.end(), [&](TutorialStage stage) { return progress->IsComplete(stage); }))
        return;
    Invoker::Inst()->InvokeEventWhile(
        {this, &TutorialMgr::CheckTutorial},
        [] {
            return LevelManager::IsLoadingLevelUnloadedCompleted() && (PageReady("MainPage") || PageReady("MapUIPage"));
        },
        DelayInvokeGroup);
}

void TutorialMgr::InitTutorial() {
    HangarGuider::Init();
    // Over a battle's rewards the guide's own round starts the lesson once they have been shown.
    if (HangarGuider::BattleRewardsOnShow())
        return;
    // Stages are tried in the order of their values and the first that can start ends the search,
    // so of two ready stages the lower one wins and the other waits for a later call.
    for (const TutorialStage stage : TutorialUtils::AllTutorialStages()) {
        if (TutorialUtils::CanStart(stage, true)) {
            StartWork(stage);
            return;
        }
    }
}

void TutorialMgr::LearnHowToFight() {
    // The lesson's room is open already: a second tap on the replay, before its scene has come,
    // would open a second room.
    if (engine::RelayClient::InRoom())
        return;
    if (const auto planes = ProfileMgr::PlaneProfile())
        planes->SetCurrentPlane(TUTORIAL_PLANE);
    UserProfile::Inst().TakeSnapshot();
    if (const auto local = ProfileMgr::LocalUserProfile())
        local->SetIsControlPad(true);
    StartWork(TutorialStage::LearnFight);
    // The room opens whether or not StartWork got as far as entering a step, so the battle does
    // not depend on a connection or on the guide being there.
    CampaignBattle::OpenOfflineRoom(GameMode::Tutorial, kTutorialStage, TUTORIAL_TERRAIN, {});
}

} // namespace Zarn
