#include "game/tutorial/tutorial_mgr.h"

#include "engine/scene/game_object.h"
#include "game/battle/field/campaign_battle.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/base/messenger.h"
#include "game/core/time/invoker.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/tutorial/tutorial_stage.h"
#include "game/tutorial/tutorial_utils.h"

namespace Zarn {

namespace {

/// The first battle has no campaign level.
constexpr std::int32_t kTutorialStage = 0;

} // namespace

void TutorialMgr::Construct() {
    GetGameObject().SetName("TutorialMgr");
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void TutorialMgr::Release() {
    if (Invoker::Exist())
        Invoker::Inst()->CancelInvokeEventByGroupId(DelayInvokeGroup);
}

void TutorialMgr::StopWork(bool closeHotArea) {
    Messenger<bool>::Broadcast(kStopWorkEvent, closeHotArea, MessengerMode::DontRequireListener);
}

void TutorialMgr::StartWork(TutorialStage stage) {
    if (TutorialUtils::GetFirstStep(stage) == TutorialStep::None)
        return;
    // PENDING(tutorial): HangarGuider.EnterStep at the stage's first step, once the hangar guides exist
}

void TutorialMgr::LearnHowToFight() {
    if (const auto planes = ProfileMgr::PlaneProfile())
        planes->SetCurrentPlane(TUTORIAL_PLANE);
    UserProfile::Inst().TakeSnapshot();
    if (const auto local = ProfileMgr::LocalUserProfile())
        local->SetIsControlPad(true);
    StartWork(TutorialStage::LearnFight);
    CampaignBattle::OpenOfflineRoom(GameMode::Tutorial, kTutorialStage, TUTORIAL_TERRAIN, {});
}

} // namespace Zarn
