/*
 * Runs the hangar lessons as a state machine whose whole position is `_step`, with None meaning
 * idle. A repeating refresh picks an unfinished stage whose logic and UI checks pass and hands it
 * to TutorialMgr. EnterStep stores a step and RunStep opens its dialog, finger or page; the
 * callbacks of those, or a page-dismiss message, lead to CompleteStep, which enters the following
 * step or looks for a further stage. Many callbacks read `_step` when they fire, not when they
 * were made, so a stop or skip must clear it before it closes the pages.
 */
#include "game/tutorial/hangar/hangar_guider.h"

#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/device/utility.h"
#include "game/core/time/invoker.h"
#include "game/data/assets/loader.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/main/auto_pop_page_manager.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/missions/academy/pop_page_pilot_academy.h"
#include "game/net/client.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/tutorial/hangar/pop_page_hot_area_mask.h"
#include "game/tutorial/hangar/tutorial_click_item.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/views/view_map_building_mgr.h"
#include "game/world/territory/map/particle_unit.h"

#include <algorithm>

namespace Zarn {

namespace {

using S = TutorialStep;

// Names the repeating refresh for InvokeRepeating and for both CancelInvoke calls, so all three
// have to use the same text.
constexpr const char* kRefreshInvoke = "TutorialRefresh";
constexpr const char* kMapPage = "MapUIPage";
constexpr const char* kAlterationPage = "PopPage_Alteration";
constexpr const char* kChestBalancePage = "PopPage_ChestBalance";
constexpr const char* kAcademyPage = "PopPage_PilotAcademy";
/// The first reward lists its first two entries: the gold and the diamonds.
constexpr std::size_t kFirstRewardEntries = 2;

// Filled by whichever comes first, OnObjectCreated or a call to Inst, and read by Exist without
// creating anything.
engine::Ref<HangarGuider> g_instance;

// Drops empty pieces: "a,,b" gives "a" and "b", and an empty text gives an empty list.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        // When no separator is left, `find` returns npos, and the clamp turns it into the text's
        // length. The last piece of "a,,b" thus runs from 3 to 4, after which `start` becomes 5
        // and the loop ends.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool PageOn(const char* name) {
    return ZarnGUI::PageMgr::IsPageActive(name);
}

std::shared_ptr<TutorialProfile> Progress() {
    return ProfileMgr::Get<TutorialProfile>();
}

// Null when the page does not exist or is of another type, so callers test the result before they
// use it.
ZarnGUI::PopPage_PilotAcademy* AcademyPage() {
    return dynamic_cast<ZarnGUI::PopPage_PilotAcademy*>(ZarnGUI::PageMgr::GetExistedPage(kAcademyPage));
}

} // namespace

// Tries the cached reference, then a search for an existing guide, and only then builds one from
// the template under the UI parent. It can still return null, if the template yields no object or
// the object carries no HangarGuider.
HangarGuider* HangarGuider::Inst() {
    if (HangarGuider* made = g_instance.Get())
        return made;
    if (HangarGuider* found = engine::Object::FindObjectOfType<HangarGuider>(true)) {
        g_instance = found;
        return found;
    }
    engine::GameObject* object = Loader::InstantiateUITemplate(kTemplate, ZarnGUI::PageMgr::UIParent());
    if (object == nullptr)
        return nullptr;
    g_instance = object->GetComponent<HangarGuider>();
    return g_instance.Get();
}

// Unlike Inst, this never builds a guide, so it suits code that only wants to know whether there
// is one.
bool HangarGuider::Exist() {
    return static_cast<bool>(g_instance);
}

void HangarGuider::Init() {
    HangarGuider* guide = Inst();
    if (guide == nullptr)
        return;
    // Puts the guide at its parent's origin at full scale, whatever offset or scale it had before.
    engine::Transform& transform = guide->GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The listeners added here are matched one for one in OnObjectDestroyed; a new one needs its
// removal there too, or a message could reach a destroyed guide.
void HangarGuider::OnObjectCreated() {
    g_instance = this;
    GetGameObject().SetName(kTemplate);
    Messenger<bool>::AddListener(TutorialMgr::kStopWorkEvent, {this, &HangarGuider::OnStopWork});
    Messenger<std::string>::AddListener("PageDismissEvt", {this, &HangarGuider::OnPageDismiss});
    if (engine::Text* label = skipLabel.Get())
        label->SetText(LanguageManager::GetValue("SkipTutorial_Button"));
    if (engine::GameObject* skip = skipGo.Get()) {
        if (auto* button = skip->GetComponent<engine::Button>())
            button->OnClick().Add({this, &HangarGuider::OnTapSkip});
        // As wide as its words, so that it takes as little of the page as it can.
        if (const engine::Text* label = skipLabel.Get()) {
            // The label's own width plus the padding, but never under the least width: a label of
            // 120 gives 176 and is raised to 200, while one of 180 gives 236 and keeps it. The
            // height stays as it was.
            constexpr float kPadding = 56.0f;
            constexpr float kLeast = 200.0f;
            engine::RectTransform& rect = engine::RectTransform::Of(*skip);
            rect.SetSizeDelta({std::max(kLeast, label->PreferredWidth() + kPadding), rect.GetSizeDelta().y});
        }
    }
    // The button starts hidden; EnterStep shows it for the steps that can be skipped.
    SkipActive(false);
    InvokeRepeating(kRefreshInvoke, 0.0f, NormalWaitTm, [this] { TutorialRefresh(); });
}

void HangarGuider::OnObjectDestroyed() {
    Messenger<bool>::RemoveListener(TutorialMgr::kStopWorkEvent, {this, &HangarGuider::OnStopWork});
    Messenger<std::string>::RemoveListener("PageDismissEvt", {this, &HangarGuider::OnPageDismiss});
    CancelInvoke(kRefreshInvoke);
    // The call that WaitForMapBuildings files under this group captures `this`, so it has to be
    // cancelled before the guide goes.
    if (Invoker::Exist())
        Invoker::Inst()->CancelInvokeEventByGroupId(DelayInvokeGroup);
}

// --- The automatic start -------------------------------------------------------------------

void HangarGuider::TutorialRefresh() {
    // Comes before the early return, so it runs on each tick, even while a lesson is under way.
    KeepSkipClear();
    // A running step blocks the automatic start, so at most one lesson is in play and the refresh
    // cannot replace it.
    if (_step != S::None || TutorialUtils::BanChestKey_MapDialog || BattleRewardsOnShow())
        return;
    const auto progress = Progress();
    bool allComplete = true;
    bool bubbled = false;
    for (const TutorialStage stage : TutorialUtils::AllTutorialStages()) {
        if (progress->IsComplete(stage))
            continue;
        // Cleared before the logic check: a stage that cannot start yet still counts as unfinished
        // and keeps the refresh running.
        allComplete = false;
        if (!TutorialUtils::CheckLogic(stage))
            continue;
        const bool canStart = TutorialUtils::CheckUI(stage);
        // A lesson that starts has the screen to itself, but for its own bubble; else the first
        // stage's bubble hangs alone, and the next waits until its feature has been visited.
        if (canStart)
            HideUnlockBubbles();
        // Suppose two stages pass the logic check but neither can start: the first shows its
        // bubble and the second is passed over. If the second can start, it gets its call even
        // though `bubbled` is already true.
        if (!bubbled || canStart)
            bubbled = StartTutorialTip(stage, canStart) || bubbled;
        if (canStart) {
            // The first startable stage in list order wins and ends the pass; later stages wait
            // for another tick.
            _stage = stage;
            TutorialMgr::Inst()->StartWork(stage);
            return;
        }
    }
    // With every listed stage complete there is nothing left to look for, so the timer stops
    // itself.
    if (allComplete)
        CancelInvoke(kRefreshInvoke);
}

bool HangarGuider::BattleRewardsOnShow() {
    // Back from a battle the map shows what it brought, its win and its chest flying to the
    // chest button; a lesson that started meanwhile would talk over them, and point at a chest
    // still on its way.
    if (PageOn("PopPage_ChestAnim"))
        return true;
    return PageOn(kMapPage) && ViewMapController::Exist() && ViewMapController::Inst()->ReturningFromBattle();
}

// --- Steps ---------------------------------------------------------------------------------

void HangarGuider::EnterStep(TutorialStep step) {
    // Stored before RunStep, because RunStep may complete the step at once and enter another from
    // inside this call. The callbacks set up there also read `_step`.
    _step = step;
    // The unlock bubbles wait while a lesson talks and points; the academy's tip is its own step.
    if (step != S::None && step != S::PilotAcademyTip_01 && step != S::PilotAcademyTip_02)
        HideUnlockBubbles();
    if (step == S::None)
        return;
    // Asks anew for each step, as a lesson may pass from a stage that can be skipped to one that
    // cannot.
    SkipActive(!GetSkipStage(step).empty());
    PlaceSkipClearOf(nullptr);
    // Hides the finger left by the step before, so that it does not point at an old target while
    // this step's delay runs.
    if (Tutorial_ClickItem* finger = _uiCtrl.ExistingClickGuiderPage())
        finger->GetGameObject().SetActive(false);
    ZarnGUI::PageMgr::ShowTipPage("PopPage_HotAreaMask");
    RunStep(step);
    // A step that handed over at once has already placed the guide.
    if (_step == step)
        SetSibling();
}

// Closing the dialog completes whatever step is current by then, since OnDialogEnd takes no step
// of its own. A delay of zero or less uses the call without a delay.
void HangarGuider::Dialog(const std::vector<std::string>& keys, float delay) {
    if (delay > 0.0f)
        ZarnGUI::PageAdapter::ShowFriendlyDialog([this] { OnDialogEnd(); }, delay, keys);
    else
        ZarnGUI::PageAdapter::ShowFriendlyDialog([this] { OnDialogEnd(); }, keys);
}

// Has an empty end handler, so closing this dialog completes nothing; the step that shows it must
// end by some other route.
void HangarGuider::DialogWithoutHandler(const std::vector<std::string>& keys, float delay) {
    ZarnGUI::PageAdapter::ShowFriendlyDialog({}, delay, keys);
}

void HangarGuider::LitDialog(const std::vector<std::string>& keys, const char* litPath, float delay) {
    // The page stays readable round the light: the dialog's own backdrop is all but clear, and
    // still takes the taps that read on.
    constexpr float kClearBackdrop = 0.02f;
    engine::RectTransform* lit = Tutorial_ClickItem::GetUiRectTransform(litPath);
    // With no visible target to light, the lesson falls back to the plain dialog, and the step
    // still completes in the same way.
    if (lit == nullptr || !lit->GetGameObject().IsActiveInHierarchy()) {
        Dialog(keys, delay);
        return;
    }
    auto param = ZarnGUI::PageParam::Hash("hideMask", false);
    param->Set("targetRect", engine::ToValue(engine::Ref<engine::RectTransform>(*lit)));
    ZarnGUI::PageMgr::ShowTipPage(ZarnGUI::PopPage_HotAreaMask::kPageName, param.get());
    // Tells CompleteStep to leave the light up while the dialog shows; OnPageDismiss clears the
    // flag when the dialog closes.
    _litDialog = true;
    // The delay is at least NormalWaitTm, so the default of no delay still waits that long here,
    // unlike in Dialog.
    ZarnGUI::PageAdapter::ShowFriendlyDialogOver([this] { OnDialogEnd(); }, std::max(delay, NormalWaitTm), keys,
                                                 kClearBackdrop);
}

// After a stop `_step` is None, and CompleteStep then only tidies up and returns, so a late close
// does not restart the lesson.
void HangarGuider::OnDialogEnd() {
    CompleteStep(_step);
}

void HangarGuider::OnUpgradeTechDialogEnd() {
    // A skip or a stop hides the dialog too; the stopped guide must not move on from it.
    if (_step == S::UpgradeTech_01)
        CompleteStep(S::UpgradeTech_01);
}

// Without `tap` the callback stays empty: the finger points, but tapping does not report to
// ClickCallback, and the step has to be completed from elsewhere.
void HangarGuider::Finger(TutorialStep step, float delay, bool tap) {
    HangarGuiderUICtl::StepCallback callback;
    if (tap)
        callback = {this, &HangarGuider::ClickCallback};
    _uiCtrl.ShowClickGuiderPage(step, delay, callback);
}

// Takes a comma-separated list of rewards; closing the page completes the step that is current at
// that moment.
void HangarGuider::RewardPage(const std::string& rewards) {
    RewardList list;
    for (const std::string& entry : SplitList(rewards, ','))
        list.emplace_back(entry.c_str());
    ChestWorkflows::Workflow_ShowRewardBalance(list, [this] { OnRewardClosed(); });
}

void HangarGuider::OnRewardClosed() {
    CompleteStep(_step);
}

// Showing the finger hangs on the `LoadMapRecord` condition rather than on a fixed delay alone.
// The step is named outright, so this helper fits only the step that waits for a tap on a
// building.
void HangarGuider::WaitForMapBuildings() {
    Invoker::Inst()->InvokeEventWhile([this] { Finger(S::KQ3_A02_WaitTapBuilding, NormalWaitTm, true); },
                                      [] { return ViewMapBuildingMgr::LoadMapRecord; }, DelayInvokeGroup);
}

// Only starts a step and returns; the waiting is done by pages and callbacks. A case that calls
// CompleteStep or EnterStep nests a whole further step inside this call, so `_step` may have
// changed by the time it returns.
void HangarGuider::RunStep(TutorialStep step) {
    switch (step) {
    // Stage 1: the name.
    case S::KQ3_Han_Init:
        CompleteStep(step);
        return;
    case S::KQ3_Han_Welcome:
        Dialog({"tHint_WelcomeToHangar", "tHint_Han_SetName"});
        return;
    case S::KQ3_Han_SetName:
        ZarnGUI::PageMgr::ShowPopPage("Setting_ChangeNamePage");
        return;
    // Stage 2: the first reward.
    case S::KQ3_Han_GiveSomeGift:
        // Once the gift has been taken (the game closed on its reward page), its line has been
        // read: the guide goes on to the page that shows what was given.
        if (ProfileMgr::Get<TutorialProfile>()->IsWaitComplete(TutorialStage::GetFirstReward))
            CompleteStep(step);
        else
            Dialog({"tHint_InitInHangar"});
        return;
    case S::KQ3_Han_GainGoldDiamond: {
        // The server's reply can arrive after the lesson was stopped or skipped, so the step is
        // checked again before the page opens.
        const auto show = [this] {
            if (_step != S::KQ3_Han_GainGoldDiamond)
                return;
            const std::vector<std::string> all = SplitList(CfgDataCollection::GetMiscCfgData()->GetFirstReward(), ',');
            RewardList list;
            // Bounded by the list as well as by the constant, so a configured reward with a single
            // entry shows just that one.
            for (std::size_t i = 0; i < all.size() && i < kFirstRewardEntries; ++i)
                list.emplace_back(all[i].c_str());
            ChestWorkflows::Workflow_ShowRewardBalance(list, [this] {
                ParticleUnit::Play("NewPlane", nullptr);
                CompleteStep(_step);
            });
        };
        // The gift is asked for once: when the game closed on its reward page, the stage stands
        // reached, and the page shows again what was given without asking for it a second time.
        // Asked for now, the page waits for the reply, so that its totals hold the gift.
        if (ProfileMgr::Get<TutorialProfile>()->IsWaitComplete(TutorialStage::GetFirstReward))
            show();
        else
            AsyncRPCExtensions::OnRequestCompleted(Client::Request("TutorialLogic:GetFirstReward"),
                                                   [show](const JsonRPCResult&) { show(); });
        return;
    }
    // Stage 3: the first attack on the map.
    case S::KQ3_A01_Dialog:
        Dialog({"tHint_EnemyAttack"});
        return;
    case S::KQ3_A01_WaitEnterMap:
        // A player who is already on the map needs no finger, and the step completes at once.
        if (PageOn(kMapPage))
            CompleteStep(step);
        else
            Finger(step, NormalWaitTm, true);
        return;
    case S::KQ3_A02_WaitTapBuilding:
        WaitForMapBuildings();
        return;
    case S::KQ3_A03_WaitTapAttack:
        _uiCtrl.ShowClickGuiderPage(step, NormalWaitTm, [this](TutorialStep) {
            // The mask stays while the attack loads the battle, which stops the guide.
            if (Tutorial_ClickItem* finger = _uiCtrl.ExistingClickGuiderPage())
                finger->HideClickItem();
            // Records the stage straight from the tap. This callback does not go through
            // CompleteStep, so no following step is entered.
            Progress()->CompleteStage(TutorialStage::EnterBattlefield, 1);
        });
        return;
    // Stage 4: the first chest.
    case S::OpenChest_01:
        Dialog({"tHint_GetChest"}, ReturnMapWaitTm);
        return;
    case S::OpenChest_02:
        Finger(step, NormalWaitTm, true);
        return;
    case S::OpenChest_03:
        Finger(step, PopPageWaitTm, true);
        return;
    case S::OpenChest_04:
        Finger(step, PopPageWaitTm, false);
        return;
    case S::OpenChest_05:
        // Shows nothing of its own: the step waits for the chest's balance page to close, which
        // OnPageDismiss turns into its completion.
        return;
    // Stage 5: a blueprint upgrade.
    case S::RefitPlane_01:
        Dialog({"tHint_GetBlueprint"});
        return;
    case S::RefitPlane_02:
    case S::RefitPlane_03:
    case S::RefitPlane_04:
        Finger(step, NormalWaitTm, true);
        return;
    case S::RefitPlane_05:
        Finger(step, PopPageWaitTm, false);
        return;
    case S::RefitPlane_06:
        // The upgrade page is hidden first so that the dialog does not open over it.
        ZarnGUI::PageMgr::Hide("PopPage_UpgradePlanePage");
        Dialog({"tHint_UpgradePlane"});
        return;
    // Stage 6: technology.
    case S::UpgradeTech_01:
        ZarnGUI::PageAdapter::ShowFriendlyDialog([this] { OnUpgradeTechDialogEnd(); }, {"tHint_UpgradeTech"});
        return;
    case S::UpgradeTech_02:
    case S::UpgradeTech_03:
    case S::UpgradeTech_04:
        Finger(step, NormalWaitTm, true);
        return;
    case S::UpgradeTech_05:
        Finger(step, PopPageWaitTm, false);
        return;
    case S::UpgradeTech_06:
        Dialog({"tHint_UpgradeTechSuccess"});
        return;
    case S::UpgradeTech_07:
    case S::CloseAlteration_01:
        Finger(step, NormalWaitTm, true);
        return;
    // Stage 7: the plane carousel.
    case S::SwitchPlane_01:
        Dialog({"tHint_SwitchPlane"});
        return;
    case S::SwitchPlane_02:
    case S::SwitchPlane_04:
        Finger(step, PopPageWaitTm, true);
        return;
    case S::SwitchPlane_03:
        Invoker::Inst()->InvokeDelay([this] { Dialog({"tHint_WellDone", "tHint_SwitchToFirstPlane"}); },
                                     ReturnMapWaitTm, 0);
        return;
    // Stage 8: the pilot academy.
    case S::PilotAcademy_01:
        Dialog({"tHint_Nice"});
        return;
    case S::PilotAcademy_02:
    case S::PilotAcademy_03:
    case S::PilotAcademy_04:
        Finger(step, PopPageWaitTm, true);
        return;
    // Stage 9: the weapons.
    case S::SwitchWeapon_01:
        Dialog({"tHint_NewWeapon"});
        return;
    case S::SwitchWeapon_02:
        // Without a missile the lesson moves on to step 03. EnterStep has already started that
        // step when the day is recorded, so the return is needed to keep this step's finger from
        // being shown as well.
        if (!ProfileMgr::WeaponProfile()->HasWeapon(WeaponType::Missile)) {
            EnterStep(S::SwitchWeapon_03);
            ProfileMgr::LocalUserProfile()->TryRecordNewbieDay(static_cast<std::int32_t>(TutorialStage::SwitchWeapon));
            return;
        }
        Finger(step, PopPageWaitTm, true);
        return;
    case S::SwitchWeapon_03:
        Finger(step, PopPageWaitTm, true);
        return;
    case S::SwitchWeapon_04:
    case S::SwitchWeapon_06:
        Finger(step, kWeaponItemWaitTm, true);
        return;
    case S::SwitchWeapon_05:
        // With no cannon to fit there is nothing to point at, so the lesson goes straight to its
        // closing words in step 07.
        if (!ProfileMgr::WeaponProfile()->HasWeapon(WeaponType::Cannon)) {
            EnterStep(S::SwitchWeapon_07);
            return;
        }
        Finger(step, PopPageWaitTm, true);
        return;
    case S::SwitchWeapon_07:
        Dialog({"tHint_WeaponFinish"});
        return;
    case S::SwitchWeapon_08:
        Finger(step, PopPageWaitTm, true);
        return;
    default:
        RunLaterStep(step);
        return;
    }
}

// Clears the finger and the skip button, then chooses what follows. A case can enter a step itself
// and return, or change `step` and break, which makes the number after the changed value the next
// one. `_step` keeps the step that really ran until EnterStep replaces it.
void HangarGuider::CompleteStep(TutorialStep step) {
    // The steps that end as their lit dialog begins leave its light up until it closes.
    _uiCtrl.HideFingerTween(!(_litDialog && PageOn("StoryDialog_View")));
    SkipActive(false);
    ViewMapController::IgnoreFinger(false);

    switch (step) {
    // Callbacks that fire after a stop end here: the clearing above has run, but no step is
    // entered and no stage is recorded.
    case S::None:
        return;
    case S::OpenChest_04:
        ZarnGUI::PageMgr::Hide("PopPage_Chest", true, true);
        break;
    case S::RefitPlane_01:
        // Away from the map, step 02 is passed over: treating 02 as the finished step makes the
        // number after it the next.
        if (!PageOn(kMapPage))
            step = S::RefitPlane_02;
        break;
    case S::UpgradeTech_01:
        // With the alteration page already open, step 02 is passed over and the lesson goes on
        // with the number after it. When 02 does run, its own case leads to 04 instead.
        if (PageOn(kAlterationPage))
            step = S::UpgradeTech_02;
        break;
    case S::UpgradeTech_02:
        EnterStep(S::UpgradeTech_04);
        return;
    case S::PilotAcademy_02:
        // The page is set to its benefits section before the next finger is placed on it.
        if (ZarnGUI::PopPage_PilotAcademy* academy = AcademyPage())
            academy->PrepareForTutorial(PilotAcademyType::Benefits);
        // Step 03 is for a reward not yet received. If it has been received, the stage is
        // completed here and the lesson goes on with 04.
        if (!ProfileMgr::Get<PilotAcademyProfile>()->IsTutorialRewardReceived()) {
            EnterStep(S::PilotAcademy_03);
        } else {
            Progress()->CompleteStage(TutorialStage::PilotAcademy, 1);
            EnterStep(S::PilotAcademy_04);
        }
        return;
    // Offline, the same step is entered again and its finger comes back, so the stage is not
    // recorded until there is a connection.
    case S::PilotAcademy_03:
        // With a connection the academy's reward page enters the last step when it closes.
        if (Common::Utility::InternetReachabe())
            Progress()->CompleteStage(TutorialStage::PilotAcademy, 1);
        else
            EnterStep(S::PilotAcademy_03);
        return;
    // A player with a missile goes through 01, 02 and 04; one without goes through 01, 03 and 06,
    // which passes over 04 and 05.
    case S::SwitchWeapon_01:
        EnterStep(ProfileMgr::WeaponProfile()->HasWeapon(WeaponType::Missile) ? S::SwitchWeapon_02
                                                                              : S::SwitchWeapon_03);
        return;
    case S::SwitchWeapon_02:
        EnterStep(S::SwitchWeapon_04);
        return;
    case S::SwitchWeapon_03:
        EnterStep(S::SwitchWeapon_06);
        return;
    case S::SwitchWeapon_04:
    case S::SwitchWeapon_06:
        // Records the stage as soon as a weapon item has been tapped, ahead of the closing dialog;
        // the break then carries on to the next step.
        Progress()->TryCompleteStage(TutorialStage::SwitchWeapon, false);
        break;
    case S::SwitchWeapon_08:
        // Ends the run instead of looking for a further stage. `_step` is cleared and the work
        // stopped before the hangar's own pages may pop up.
        _step = S::None;
        TutorialMgr::StopWork(true);
        AutoPop();
        return;
    case S::PilotAcademyTip_02:
        if (ZarnGUI::PopPage_PilotAcademy* academy = AcademyPage())
            academy->PrepareForTutorial(PilotAcademyType::Checkpoint);
        // Returns with `_step` unchanged: the tip neither enters another step nor records a stage
        // here.
        return;
    case S::OpenChestByKey_05:
        KVRepLite::SetKeyValue("BlockOpenChestRequest", engine::Value(true), kHoldBackSeconds);
        break;
    case S::LevelChallenge_01:
        KVRepLite::SetKeyValue("BlockLevelChallengeRequest", engine::Value(true), kHoldBackSeconds);
        break;
    case S::BpProp_02:
        // The first completion detours to 02_A and sets the flag; a second one finds it set and
        // goes on in the usual way.
        if (!_bpPropRewardShown) {
            _bpPropRewardShown = true;
            EnterStep(S::BpProp_02_A);
            return;
        }
        break;
    default:
        break;
    }

    const TutorialStage stage = TutorialUtils::GetStage(step);
    // A stage may name the step that completes it, and is then recorded when that step ends, even
    // if more steps follow. The test uses `_step`, not `step`, because a case above may have moved
    // `step` on.
    const TutorialStep completing = TutorialUtils::GetCompleteStep(stage);
    if (completing != S::None && completing == _step)
        Progress()->TryCompleteStage(stage, false);
    // Steps of a stage follow each other by number, and the first undefined number ends the stage.
    // A value added to the enum right after a stage's last step would therefore become part of
    // that run.
    const std::int32_t next = static_cast<std::int32_t>(step) + 1;
    if (TutorialUtils::IsDefinedStep(next)) {
        EnterStep(static_cast<TutorialStep>(next));
        return;
    }
    // A stage with no completing step of its own is recorded here, after its last step and before
    // the next stage is sought.
    if (completing == S::None)
        Progress()->TryCompleteStage(stage, false);
    EnterNextStage(stage);
}

void HangarGuider::EnterNextStage(TutorialStep step) {
    EnterNextStage(TutorialUtils::GetStage(step));
}

// Looks only at stages numbered above this one, up to and including SznManUnlock. Earlier
// unfinished stages are left to TutorialRefresh, which resumes its search once `_step` is None.
void HangarGuider::EnterNextStage(TutorialStage stage) {
    for (std::int32_t next = static_cast<std::int32_t>(stage) + 1;
         next <= static_cast<std::int32_t>(TutorialStage::SznManUnlock); ++next) {
        const auto candidate = static_cast<TutorialStage>(next);
        if (TutorialUtils::CanStart(candidate, true)) {
            EnterStep(TutorialUtils::GetFirstStep(candidate));
            return;
        }
    }
    _step = S::None;
}

// --- Skipping ------------------------------------------------------------------------------

std::vector<TutorialStage> HangarGuider::GetSkipStage(TutorialStep step) {
    // An empty result means the step cannot be skipped; EnterStep and OnPageDismiss use that to
    // decide whether the button shows.
    const TutorialStage stage = TutorialUtils::GetStage(step);
    const auto value = static_cast<std::int32_t>(stage);
    // Within this range a skip takes the current stage and all later ones up to SwitchWeapon: from
    // EnterBattlefield that is the whole range, from SwitchWeapon just itself. The two stages
    // tested below it are skipped singly.
    if (value >= static_cast<std::int32_t>(TutorialStage::EnterBattlefield) &&
        value <= static_cast<std::int32_t>(TutorialStage::SwitchWeapon)) {
        std::vector<TutorialStage> stages;
        for (std::int32_t s = value; s <= static_cast<std::int32_t>(TutorialStage::SwitchWeapon); ++s)
            stages.push_back(static_cast<TutorialStage>(s));
        return stages;
    }
    if (stage == TutorialStage::OpenChestByKey || stage == TutorialStage::Laboratory)
        return {stage};
    return {};
}

void HangarGuider::OnTapSkip() {
    // The guide lies over every page: its button would stand out over the question's backdrop.
    SkipActive(false);
    // "Cancel" has an empty handler; it is the closing of the question that brings the button
    // back, through OnPageDismiss.
    ZarnGUI::DialogPage::Show("SkipLessonsQuestion", "SkipInstructionMsg", "", "Cancel", {}, "SkipTutorial_Button",
                              {this, &HangarGuider::SkipTutorial}, true, true);
}

void HangarGuider::SkipTutorial() {
    // Read before OnStopWork, which resets `_step` and with it the answer. The list is empty if
    // the lesson ended while the question was open, and then nothing is skipped.
    const std::vector<TutorialStage> stages = GetSkipStage(_step);
    if (stages.empty())
        return;
    // Keeps OnPageDismiss from showing the button again when the question closes after a "yes".
    _stopTutorial = true;
    SkipActive(false);
    Progress()->SkipTutorialStage(stages);
    OnStopWork(true);
    if (ViewMapController::Exist()) {
        ViewMapController* map = ViewMapController::Inst();
        // A lesson may have locked the map's controls; as its remaining steps will not run, the
        // lock is lifted here.
        map->SetForbiddenCtrl(false);
        if (map->InMap())
            ViewMapController::IgnoreFinger(false);
    }
    // Turns the per-frame bubble check back on if it was disabled.
    if (ZarnGUI::BubbleManager::Exist() && ZarnGUI::BubbleManager::Inst()->DisableCheckEveryFrame)
        ZarnGUI::BubbleManager::Inst()->DisableCheckEveryFrame = false;
    if (Progress()->IsComplete(TutorialStage::ChangeName))
        AutoPop();
}

void HangarGuider::SkipActive(bool active) {
    if (engine::GameObject* skip = skipGo.Get())
        skip->SetActive(active);
    // Called on hiding as well as on showing, so the tip's layout follows the button in both
    // cases.
    RideOnTip();
}

// --- Events and stacking -------------------------------------------------------------------

void HangarGuider::OnStopWork(bool closeHotArea) {
    // Cleared before the dialog is hidden: hiding it can run OnDialogEnd, which would otherwise
    // complete the stopped step and enter the next one.
    _step = S::None;
    _uiCtrl.HideFingerTween(closeHotArea);
    if (PageOn("StoryDialog_View"))
        ZarnGUI::PageMgr::Hide("StoryDialog_View");
}

void HangarGuider::OnPageDismiss(std::string pageName) {
    // With no step running, nothing else would take the light down, so it is hidden here. While a
    // step runs, the mask is left to that step.
    if (pageName == "StoryDialog_View" && _litDialog) {
        _litDialog = false;
        if (_step == S::None)
            _uiCtrl.HideFingerTween(true);
    }
    // The skip question answered "Cancel" or closed: the button comes back while the step offers it.
    if (pageName == "ConfirmPage" && !_stopTutorial && !GetSkipStage(_step).empty())
        SkipActive(true);
    // These steps end when a certain page closes, not on a tap or a dialog; the dismissal of any
    // other page leaves them waiting.
    switch (_step) {
    case S::OpenChest_05:
    case S::OpenChestByKey_05:
    case S::Laboratory_05:
        if (pageName == kChestBalancePage)
            CompleteStep(_step);
        return;
    case S::RefitPlane_06:
        // Enters the same step once more, so its closing dialog is shown again after the level-up
        // page has gone.
        if (pageName == "PopPage_LevelUpPage")
            EnterStep(S::RefitPlane_06);
        return;
    case S::Laboratory_06_2:
        // Closing the confirm page is not enough: the step goes on waiting until the laboratory is
        // open.
        if (pageName == "PopPage_CreateEquipConfirmPage" && GameFuncMgr::IsLabOpened())
            CompleteStep(_step);
        return;
    case S::VS_4_02:
        if (pageName == "PopPage_ChoosePvp")
            CompleteStep(_step);
        return;
    default:
        return;
    }
}

void HangarGuider::SetSibling() {
    engine::Transform& transform = GetTransform();
    // Later siblings are drawn on top, so the guide goes last, and a visible confirm page is then
    // put after it to stay usable.
    if (Common::Utility::InternetReachabe()) {
        transform.SetAsLastSibling();
        if (ZarnGUI::AbstractPage* confirm = ZarnGUI::PageMgr::GetExistedPage("ConfirmPage");
            confirm != nullptr && confirm->GetGameObject().IsActiveInHierarchy())
            confirm->GetTransform().SetAsLastSibling();
        return;
    }
    // Offline, the guide is not raised to the top. It takes the disconnect page's place in the
    // order if that page is showing, and otherwise stays where it is.
    if (ZarnGUI::AbstractPage* disconnect = ZarnGUI::PageMgr::GetExistedPage("DisconnectPage");
        disconnect != nullptr && disconnect->GetGameObject().IsActiveInHierarchy())
        transform.SetSiblingIndex(disconnect->GetTransform().GetSiblingIndex());
}

void HangarGuider::AutoPop() {
    // Pages pop up by themselves only over an uncovered main page, so the end of a lesson
    // elsewhere does not trigger them.
    if (ZarnGUI::PageHepler::IsMainPageActiveAndNoBeCover())
        AutoPopPageManager::Inst()->AutoPop();
}

} // namespace Zarn
