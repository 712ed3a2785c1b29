// The hangar guide's later stages, from the academy's tip to the season manual: each a few
// dialogs and fingers over the pages of the feature that has just opened, and the unlock bubbles
// that the main page shows for the stages that wait for a page of their own.
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/hangar/hangar_guider_ui_ctl.h"

#include "game/chests/chest_workflows.h"
#include "game/chests/reward_content_item.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/store/res_cost.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/bubble_direction.h"
#include "game/ui/pages/bubble_unit.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <string>

namespace Zarn {

namespace {

using S = TutorialStep;

/// What the keyed-chest lesson and the laboratory's lesson show on their reward pages; the server
/// gives the same when the stage is reached.
constexpr std::int32_t kLessonChestKeys = 30;

std::shared_ptr<TutorialProfile> Progress() {
    return ProfileMgr::Get<TutorialProfile>();
}

/// The main page's areas that the unlock bubbles point at.
constexpr const char* kMapArea = "BaseParent/MainPage/Bottom/Btns/Map";
constexpr const char* kMissileArea = "BaseParent/MainPage/Bottom/Weapon/Missile";
constexpr const char* kSocialArea = "BaseParent/MainPage/Right/Btns/Btn_Social";
constexpr const char* kOnlineMatchArea = "BaseParent/MainPage/State/Owned/Versus";
/// The territory war is entered from the squadron's tab of the social page.
constexpr const char* kWorldArea = kSocialArea;
/// An unlock bubble's body: room for its two short lines, and the air between it and its entry.
constexpr float kBubbleWidth = 360.0f;
constexpr float kBubbleHeight = 112.0f;
constexpr float kBubbleGap = 24.0f;

} // namespace

void HangarGuider::RunLaterStep(TutorialStep step) {
    switch (step) {
    // Stage 10: the academy's checkpoints.
    case S::PilotAcademyTip_01:
        LitDialog({"tHint_PilotAcademyTip"}, HangarGuiderUICtl::kAcademyPath);
        return;
    case S::PilotAcademyTip_02:
        // The finger stays on the academy's button without a mask; the guide goes on at once.
        Finger(step, PopPageWaitTm, true);
        EnterNextStage(step);
        return;
    // Stage 11: the plane's special attributes.
    case S::ShowPlaneChar_01:
        Dialog({"tHint_SpecialAttribute", "tHint_UnlockSpecialAttribute"});
        return;
    case S::ShowPlaneChar_02:
        Finger(step, NormalWaitTm, true);
        return;
    // Stage 12: the map after the first wins.
    case S::MapRefresh_01:
        Dialog({"tHint_BaseDestroyed", "tHint_FoundBase", "tHint_EliminateDevilLegion"}, ReturnMapWaitTm);
        return;
    // Stage 13: a chest opened with keys.
    case S::OpenChestByKey_01:
        Dialog({"tHint_OpenChest"}, ReturnMapWaitTm);
        return;
    case S::OpenChestByKey_02:
        Progress()->CompleteStage(TutorialStage::OpenChestByKey, 0);
        ChestWorkflows::Workflow_ShowRewardBalance({RewardContentItem("R", "CKey", kLessonChestKeys, "")},
                                                   [this] { OnRewardClosed(); });
        return;
    case S::OpenChestByKey_03:
        Finger(step, NormalWaitTm, true);
        return;
    case S::OpenChestByKey_04:
        Finger(step, PopPageWaitTm, true);
        return;
    case S::OpenChestByKey_05:
        Finger(step, PopPageWaitTm, false);
        return;
    // Stage 14: the class challenge, told once its page is up; the stage is done on entering.
    case S::LevelChallenge_01:
        CompleteStep(step);
        DialogWithoutHandler({"tHint_ClassChallenge", "tHint_ClassChallengeIntro"}, NormalWaitTm);
        return;
    // Stages 15 to 17: the features that have just opened.
    case S::PrototypeEquip_01:
        LitDialog({"tHint_UnlockPrototype"}, "BaseParent/Main_Weapon/BottomBtns/Button_Premium", NormalWaitTm);
        return;
    case S::TeamUnlock_01:
        LitDialog({"tHint_UnlockTeam", "tHint_TeamIntro"}, "BaseParent/SocialPage/Frame/Body/Tabs/Tab1", NormalWaitTm);
        return;
    case S::FriendUnlock_01:
        LitDialog({"tHint_UnlockFriend", "tHint_FriendIntro"}, "BaseParent/SocialPage/Frame/Body/Tabs/Tab3",
                  NormalWaitTm);
        return;
    // Stage 18: the laboratory's first piece of equipment.
    case S::Laboratory_01:
        Dialog({"tHint_UnlockResearch"});
        return;
    case S::Laboratory_02:
        _uiCtrl.ShowClickGuiderPage(step, NormalWaitTm, [this](TutorialStep tapped) {
            // Reached on an earlier login: its parts were given, the creation comes next.
            if (Progress()->IsWaitComplete(TutorialStage::Laboratory))
                CompleteStep(S::Laboratory_04);
            else
                ClickCallback(tapped);
        });
        return;
    case S::Laboratory_03:
        Dialog({"tHint_PartsIntro", "tHint_CreateEngine"});
        return;
    case S::Laboratory_04:
        Progress()->CompleteStage(TutorialStage::Laboratory, 0);
        ChestWorkflows::Workflow_ShowRewardBalance(
            {RewardContentItem("LJ", kLaboratoryLessonPart, kLaboratoryLessonPartCount, "")},
            [this] { OnRewardClosed(); });
        return;
    case S::Laboratory_05:
    case S::Laboratory_07:
    case S::Laboratory_09:
        Finger(step, NormalWaitTm, true);
        return;
    case S::Laboratory_06:
        Finger(step, PopPageWaitTm, true);
        return;
    case S::Laboratory_06_2:
        Finger(step, kConfirmWaitTm, true);
        return;
    case S::Laboratory_08:
        Dialog({"tHint_InstallEngine", "tHint_GetPartsTip"});
        return;
    case S::Laboratory_10:
        Dialog({"tHint_InstaIlEngine"});
        return;
    // Stage 19: four a side.
    case S::VS_4_01:
        Dialog({"tHint_Unlock4v4", "tHint_4v4Intro"}, NormalWaitTm);
        return;
    case S::VS_4_02:
        Finger(step, PopPageWaitTm, true);
        return;
    // Stages 20 and 21: group battles and the territory war.
    case S::GroupUnlock_01:
        LitDialog({"tHint_UnlockGroupBattle", "tHint_GroupBattleIntro"}, "BaseParent/SocialPage/Frame/Body/Tabs/Tab4",
                  NormalWaitTm);
        return;
    case S::TerritoryUnlock_01:
        LitDialog({"tHint_UnlockWorldWar", "tHint_WorldWarIntro"}, "BaseParent/TerritoryPage/Frame/Body/ToMap",
                  NormalWaitTm);
        return;
    // Stage 22: blueprint props.
    case S::BpProp_01:
        Dialog({"tHint_BlueprintItems"});
        return;
    case S::BpProp_02:
    case S::BpProp_05:
        Finger(step, NormalWaitTm, true);
        return;
    case S::BpProp_02_A: {
        RewardList list;
        for (const ResCost& prop :
             CfgDataUtils::ParseResCostList(CfgDataCollection::GetMiscCfgData()->InitBpProp(), ','))
            list.emplace_back((prop.CostType + ":" + std::to_string(prop.CostValue)).c_str());
        ChestWorkflows::Workflow_ShowRewardBalance(list, [this] { OnRewardClosed(); });
        return;
    }
    case S::BpProp_03:
        Dialog({"tHint_CheckBlueprintItems"});
        return;
    case S::BpProp_04:
        Dialog({"tHint_UseBlueprintItems"});
        return;
    // Stage 23: the season manual.
    case S::SznManUnlock_01:
        Dialog({"tHint_UnlockSeasonGuide"});
        Progress()->CompleteStage(TutorialStage::SznManUnlock, 1);
        return;
    case S::SznManUnlock_02:
        Dialog({"tHint_SeasonGuideIntro"});
        return;
    default:
        return;
    }
}

HangarGuider::UnlockBubble HangarGuider::UnlockBubbleOf(TutorialStage stage) {
    // Each bubble names what has opened and the way to it, on the button that leads there.
    switch (stage) {
    case TutorialStage::PilotAcademyTip:
        return {kMapArea, "JoinBattle"};
    case TutorialStage::PrototypeEquip:
        return {kMissileArea, "UnlockBubble_Prototype"};
    case TutorialStage::TeamUnlock:
        return {kSocialArea, "UnlockBubble_Squadrons"};
    case TutorialStage::FriendUnlock:
        return {kSocialArea, "UnlockBubble_Friends"};
    case TutorialStage::GroupUnlock:
        return {kSocialArea, "UnlockBubble_GroupBattles"};
    case TutorialStage::VS_4:
        return {kOnlineMatchArea, "UnlockBubble_FourASide"};
    case TutorialStage::TerritoryUnlock:
        return {kWorldArea, "UnlockBubble_Territory"};
    default:
        return {};
    }
}

void HangarGuider::HideUnlockBubbles(const std::string& keep) {
    for (const char* area : {kMapArea, kMissileArea, kSocialArea, kOnlineMatchArea, kWorldArea}) {
        if (area == keep)
            continue;
        if (const engine::Ref<engine::GameObject> found = engine::GameObject::Find(area))
            if (auto* rect = found->GetComponent<engine::RectTransform>())
                ZarnGUI::BubbleUnit::HideBubble(*rect);
    }
}

bool HangarGuider::StartTutorialTip(TutorialStage stage, bool canStart) {
    if (!ZarnGUI::PageMgr::IsPageActive("MainPage"))
        return false;
    const UnlockBubble bubble = UnlockBubbleOf(stage);
    if (bubble.area.empty())
        return false;
    // The academy's tip shows while its lesson can start; the others wait for their own page.
    if (canStart != (stage == TutorialStage::PilotAcademyTip))
        return false;
    if (stage == TutorialStage::FriendUnlock || stage == TutorialStage::GroupUnlock) {
        // The social area's one bubble stands for the newest of its features.
        const auto progress = Progress();
        if (!progress->IsComplete(TutorialStage::TeamUnlock))
            progress->CompleteStage(TutorialStage::TeamUnlock, 1);
        if (stage == TutorialStage::GroupUnlock && !progress->IsComplete(TutorialStage::FriendUnlock))
            progress->CompleteStage(TutorialStage::FriendUnlock, 1);
    }
    ZarnGUI::PageParam param;
    param.Set("msg", engine::Value(LanguageManager::GetValue(bubble.key)));
    param.Set("bodySize", engine::Value(engine::Vector2{kBubbleWidth, kBubbleHeight}));
    param.Set("bodyPosOffset", engine::Value(kBubbleGap));
    // One bubble at a time: the others wait until this one is gone.
    HideUnlockBubbles(bubble.area);
    ZarnGUI::BubbleUnit::ShowBubbleByPath(bubble.area, param, ZarnGUI::BubbleDirection::Top);
    return true;
}

} // namespace Zarn
