/*
 * Runs the page of a paid challenge in tiers, where each tier asks for one plane class and is
 * fought as a 2v2, alone or with a teammate. `Refresh` works out the tier's state from its record,
 * while the frame handler polls the current group for the fight button, the teammate's avatar and
 * the start of a match. Joining, fighting and receiving are gated by that state. The tier on
 * display and the tier now open are tracked separately, because a chest can outlast its tier's
 * period. Closing the page also means leaving the group, and it waits for that to succeed.
 */
#include "game/missions/battle/pop_page_cpa.h"

#include "engine/relay/relay_client.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/group_utils.h"
#include "game/realtime/realtime_mgr.h"
#include "game/season/season_manual_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

using Zarn::ActMode;
using Zarn::LanguageManager;
using Zarn::Realtime::GroupMgr;

constexpr std::int32_t kVersusMode = static_cast<std::int32_t>(Zarn::GameMode::PVP_2v2);
// Keys into a group member's property dictionary, read in `UpdateGroupInfo`; they must match the
// keys under which members publish these values.
constexpr std::uint8_t kAvatarKey = 177;
constexpr std::uint8_t kReadyKey = 42;
constexpr float kChoosePlaneDelay = 0.5f;

// Returns a non-owning pointer, null without a manager or a group. Groups can end between frames,
// so handlers and callbacks ask again instead of keeping the pointer.
Zarn::Realtime::Group* CurrentGroup() {
    return GroupMgr::Exist() ? GroupMgr::Inst()->CurrentGroup.get() : nullptr;
}

std::shared_ptr<Zarn::CommonPayActivityProfile> Tiers() {
    return Zarn::ProfileMgr::Get<Zarn::CommonPayActivityProfile>();
}

void Tip(const std::string& key, const std::vector<std::string>& args = {}) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear(), args);
}

} // namespace

Zarn::PlaneCategory PopPage_CPA::GetTargetPlaneCategory(ActMode mode) {
    if (!Zarn::CommonPayActivityProfile::IsRelativeMode(mode))
        return Zarn::PlaneCategory::None;
    // The two enums run in parallel, one apart: a mode with value 3 gives the category with value
    // 2. Inserting or reordering members in either one breaks this mapping.
    return static_cast<Zarn::PlaneCategory>(static_cast<std::int32_t>(mode) - 1);
}

void PopPage_CPA::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_CPA::OnBringIn() {
    Zarn::ViewMapController::IgnoreFinger(true);
    Refresh();
    StartPerSec();
    // Paired with the `RemoveListener` in `OnDismiss`; both must name the same message and method.
    Zarn::Messenger<>::AddListener("ConfirmChoosePlane", {this, &PopPage_CPA::OnConfirmChoosePlane});
    ChagneFightBtn();
    TryPlayVictoryTween(kWinMark);
    TryPlayFailTween(kLoseMark);
}

void PopPage_CPA::OnRefresh() {
    AbstractPage::OnRefresh();
    Refresh();
}

void PopPage_CPA::OnProfileUpdated() {
    Refresh();
}

// The plane chooser's callback does not set `curChoosedPlane`. This message leads through
// `Refresh` to `CheckPlane`, which reads the stored choice again.
void PopPage_CPA::OnConfirmChoosePlane() {
    Refresh();
}

void PopPage_CPA::Refresh() {
    _privateHasPrivilegeProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->HasPrivilege());
    // The current values serve as defaults, so a refresh without these parameters keeps the tier
    // already on display.
    displayActMode =
        static_cast<ActMode>(Param.TryGet<std::int32_t>("actMode", static_cast<std::int32_t>(displayActMode)));
    fromInviteBubble = Param.TryGet<bool>("fromInviteBubble", fromInviteBubble);
    std::int32_t rest = 0;
    // `rest` belongs to the tier open now, which need not be the one displayed. That is why the
    // time is shown further down only when the two agree, and a dash otherwise.
    activeActMode = Zarn::CfgDataCollection::Get<Zarn::CommonPayActivityCfgData>()->GetActiveActMode(
        Zarn::ActivityClock::Current().Now(), rest);
    const Zarn::PlaneCategory category = GetTargetPlaneCategory(displayActMode);
    if (!Zarn::CommonPayActivityProfile::IsRelativeMode(displayActMode)) {
        SetState(kStateNone);
        return;
    }
    const std::string name = Zarn::ActModeName(displayActMode);
    SetModeTexts(name);
    SetUpRun(name);
    Zarn::CommonPayActivityRecordItem& record = Tiers()->GetActModeRecord(displayActMode);
    // Tested before the joined flag, so a run whose chest is waiting shows the chest even if the
    // record still counts as joined.
    if (record.NeedReceive()) {
        SetState(kStateChestDue);
        SetRun(record.SuccessCnt(), record.FailCnt());
    } else if (record.IsJoined()) {
        SetState(kStateJoined);
        SetRun(record.SuccessCnt(), record.FailCnt());
        _privatePlaneRequireTipProperty.SetValue(
            LanguageManager::GetValue("PlaneRequired", Zarn::PlaneCategoryName(category)));
        CheckPlane(category);
    } else {
        SetState(kStateCanJoin);
        SetJoinCost(record.GetJoinPrice());
        SetFreeTip();
    }
    if (displayActMode == activeActMode)
        SetLeftTime(rest);
    else
        SetLeftTimeText("-");
    _privateHideCloseBtnProperty.SetValue(State() == kStateChestDue);
    if (!IsPlayVictoryTween())
        SetProgress(WinShare(CurWin()));
    SetProgressStr();
    CalcRewards();
}

// Needs the join price set beforehand, since any price other than 0 clears the tip. Privilege
// holders also see what is left of the day: with 3 free joins and 1 used, the text receives 2 and
// 3.
void PopPage_CPA::SetFreeTip() {
    if (JoinVal() != 0) {
        _privateFreeTipProperty.SetValue(std::string());
        return;
    }
    std::string tip = LanguageManager::GetValue("ActivityFreeJoin");
    if (HasPrivilege()) {
        Zarn::CommonPayActivityRecordItem& record = Tiers()->GetActModeRecord(displayActMode);
        const std::int32_t free = record.GetDailyFreeCount();
        tip += LanguageManager::GetValue("FreeJoinsLeft", free - record.GetRealtimeDailyJoinCount(), free);
    }
    _privateFreeTipProperty.SetValue(tip);
}

void PopPage_CPA::CheckPlane(Zarn::PlaneCategory category) {
    const std::string plane =
        Zarn::ProfileMgr::LocalUserProfile()->GetChoosePlane_CommonPayActivity(Zarn::PlaneCategoryName(category));
    curChoosedPlane = plane;
    // The flag is set before the delayed call, so later refreshes do not open the chooser again;
    // with still no plane they go on and show an empty name. `OnDismiss` cancels the call by its
    // name.
    if (plane.empty() && !remindChoosePlane) {
        remindChoosePlane = true;
        Invoke("ChoosePlane", kChoosePlaneDelay, [this] { OnTapChoosePlane(); });
        return;
    }
    // Builds the planes the player can fly, owned ones first, then trials that are not already in
    // the list.
    std::vector<std::string> usable = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->GetAllOwnedPlanes();
    for (const std::string& trial : Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetExperiencingPlaneList()) {
        if (std::find(usable.begin(), usable.end(), trial) == usable.end())
            usable.push_back(trial);
    }
    const auto catalogue = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
    const bool held = std::find(usable.begin(), usable.end(), plane) != usable.end();
    const bool sameClassHeld = std::any_of(usable.begin(), usable.end(), [&](const std::string& code) {
        return catalogue->GetPlaneCategory(code) == catalogue->GetPlaneCategory(plane);
    });
    // A stored plane no longer held gives way when the player holds another of its class; the
    // class's starter plane, flown without being owned, stands otherwise.
    if (!held && sameClassHeld && !plane.empty()) {
        // Only the page's copy is emptied, not the stored choice. `OnTapFight` then finds no plane
        // and asks for one. For example, a stored class C plane that is gone is dropped if another
        // class C plane is held, but kept if none is.
        curChoosedPlane.clear();
        _privatePlaneNameProperty.SetValue(std::string());
        return;
    }
    _privatePlaneNameProperty.SetValue(plane.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(plane));
}

void PopPage_CPA::ChagneFightBtn() {
    const Zarn::Realtime::Group* group = CurrentGroup();
    // The order of the tests matters: the null check protects the calls after it, and the master
    // always reads "Start". For other members the text matches what `OnTapFight` will do, which is
    // to flip their ready state.
    const char* key = group == nullptr      ? "Versus"
                      : group->IsMaster()   ? "Start"
                      : group->IsAllReady() ? "CancelPrepare"
                                            : "Prepare";
    _privateFightTextProperty.SetValue(LanguageManager::GetValue(key));
}

// Player state is 0 with no teammate, 1 while the teammate is not ready and 2 once ready;
// `OnTapFight` holds the master back on 1.
void PopPage_CPA::UpdateGroupInfo() {
    const Zarn::Realtime::Group* group = CurrentGroup();
    if (group == nullptr) {
        _privateIsHomeownerProperty.SetValue(false);
        _privatePlayerStateProperty.SetValue(0);
        return;
    }
    _privateIsHomeownerProperty.SetValue(group->IsMaster());
    if (group->PlayerCount() <= 1) {
        _privatePlayerStateProperty.SetValue(0);
        return;
    }
    const std::optional<std::string> own =
        Zarn::Realtime::RealtimeMgr::Exist() ? Zarn::Realtime::RealtimeMgr::Inst()->ClientId : std::nullopt;
    // Skips the player's own entry and entries without a property dictionary, then stops at the
    // first member left, as the page has room for one teammate.
    for (const auto& member : group->ActorProperties) {
        if (own && member.key == *own)
            continue;
        const auto props = member.value.AsDict();
        if (!props)
            continue;
        _privateAvatarIconProperty.SetValue(
            Zarn::UIDataUtils::GetAvatarSprite(GroupExtensions::Get(*props, kAvatarKey, std::string())));
        _privatePlayerStateProperty.SetValue(GroupExtensions::Get(*props, kReadyKey, false) ? 2 : 1);
        return;
    }
}

void PopPage_CPA::OnFrame() {
    BattleActivityPage::OnFrame();
    ChagneFightBtn();
    UpdateGroupInfo();
    const Zarn::Realtime::Group* group = CurrentGroup();
    // Polled every frame, so the page check keeps the versus page from being opened again while it
    // is active. This also serves the match started without a group in `OnTapFight`, which opens
    // no page itself.
    if (group != nullptr && (group->MatchWillBegin || group->MatchSuccess) &&
        !PageMgr::IsPageActive("PopPage_Versus")) {
        Hide(false);
        PageParam param;
        param.Set("GameMode", engine::Value(kVersusMode));
        param.Set("AutoStart", engine::Value(false));
        PageMgr::ShowBasePage("PopPage_Versus", &param);
    }
}

void PopPage_CPA::UpdatePerSec() {
    std::int32_t rest = 0;
    activeActMode = Zarn::CfgDataCollection::Get<Zarn::CommonPayActivityCfgData>()->GetActiveActMode(
        Zarn::ActivityClock::Current().Now(), rest);
    if (activeActMode == displayActMode) {
        SetLeftTime(rest);
        return;
    }
    SetLeftTimeText("-");
    // When the displayed tier is no longer the open one, the page closes itself, unless a chest is
    // due: then it stays with a dash for the time until the chest is taken.
    if (State() != kStateChestDue) {
        StopPerSec();
        Hide(true);
    }
}

void PopPage_CPA::OnTapInfo() {
    PageParam param;
    param.Set("gameMode", engine::Value(Zarn::ActModeName(displayActMode)));
    PageMgr::ShowPopPage("PopPage_BattleActInfo", &param);
}

void PopPage_CPA::OnTapJoin() {
    if (!PageHepler::CheckReputation() || State() != kStateCanJoin)
        return;
    // Tier and price are copied because the callbacks run after the purchase, when the page may
    // show another tier or be gone. A free join succeeds without a message.
    const ActMode tier = displayActMode;
    const bool paid = joinCost.CostValue > 0;
    Zarn::PurchaseWorkflow::Inst().StartPurchase(joinCost, engine::Delegate<void()>([tier, paid] {
                                                     Tiers()->JoinCommonPayActivity(tier).Then(
                                                         [paid](const engine::Task<Zarn::JsonRPCResult>& done) {
                                                             if (paid && done.Result().Success())
                                                                 Tip("ClassChallengeNumbersPurchasedSuccessfully");
                                                         });
                                                 }));
}

void PopPage_CPA::OnTapFight() {
    if (!PageHepler::CheckReputation() || State() != kStateJoined)
        return;
    if (curChoosedPlane.empty()) {
        Tip("ChoosePlaneFirst");
        return;
    }
    const Zarn::PlaneCategory category = GetTargetPlaneCategory(displayActMode);
    // The class's basic plane passes without being owned. Any other unusable plane leads to the
    // chooser, and a trial that has ended is named in a tip first.
    if (!Zarn::PlaneEtcInfoCfgData::IsBasicPlane(category, curChoosedPlane) &&
        !Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneUsable(curChoosedPlane)) {
        if (Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->IsExperiencePlane(curChoosedPlane))
            Tip("TestFeaturedPlaneEndedMsg", {Zarn::LocalizeUtils::GetPlaneName(curChoosedPlane)});
        OnTapChoosePlane();
        return;
    }
    Zarn::Realtime::Group* group = CurrentGroup();
    // From here the tap depends on the group: without one, matching starts for this tier; a member
    // who is not master toggles readiness; the master starts the match unless the teammate is
    // still unready.
    if (group == nullptr) {
        GroupMgr::GroupAutoMatch(kVersusMode, static_cast<std::int32_t>(displayActMode), CurWin(), false, true,
                                 std::string(), std::string());
        return;
    }
    if (!group->IsMaster()) {
        GroupMgr::Inst()->ChangeOpinion(!group->IsAllReady());
        return;
    }
    if (PlayerState() == 1) {
        Tip("TeammatesNotPrepared");
        return;
    }
    GroupMgr::Inst()->StartMatch();
}

void PopPage_CPA::OnTapChoosePlane() {
    if (State() != kStateJoined)
        return;
    PageHepler::ChoosePlane(Zarn::GameMode::Null, displayActMode, GetTargetPlaneCategory(displayActMode),
                            curChoosedPlane, engine::Delegate<void(std::string)>([](std::string plane) {
                                // A group already formed has to be told of the new plane; without
                                // a group there is no member property to update.
                                if (CurrentGroup() != nullptr)
                                    GroupMgr::Inst()->UpdateActorProperty(
                                        Zarn::Realtime::GroupUtils::GetPlaneRelatedProperty(plane));
                            }));
}

void PopPage_CPA::OnTapReceive() {
    if (State() < kStateChestDue)
        return;
    const ActMode tier = displayActMode;
    Zarn::ChestWorkflows::Workflow_OpenChestReward(
        boxId, engine::Delegate<void()>([tier] { Tiers()->ReceiveCommonPayActivity(tier); }), {});
    // For a tier that is no longer open the page closes after the chest; for the open tier it
    // stays up and follows profile updates.
    if (displayActMode != activeActMode)
        Hide(true);
}

void PopPage_CPA::OnTapAvatar() {
    PageParam param;
    param.Set("title", engine::Value(Title()));
    if (CurrentGroup() != nullptr) {
        PageMgr::ShowPopPage("PopPage_GroupDetail", &param);
        return;
    }
    // The title is copied so that the callback does not touch the page, which may be gone when the
    // group is ready. The detail page opens only if creating the group succeeded.
    const std::string title = Title();
    GroupMgr::GroupAutoMatch(kVersusMode, static_cast<std::int32_t>(displayActMode), CurWin(), false, false,
                             std::string(), std::string())
        .Then([title](const engine::Task<Zarn::Realtime::CommandResult>& done) {
            if (!done.Result().Success())
                return;
            PageParam shown;
            shown.Set("title", engine::Value(title));
            PageMgr::ShowPopPage("PopPage_GroupDetail", &shown);
        });
}

void PopPage_CPA::OnTapClose() {
    Zarn::Realtime::Group* group = CurrentGroup();
    if (group == nullptr) {
        Hide(true);
        return;
    }
    // Leaving a group finishes later, so the callback holds a checked reference and does nothing
    // if the page no longer exists. If leaving fails, the page stays open.
    const engine::Ref<PopPage_CPA> self(this);
    const auto hideAfter = [self](const engine::Task<Zarn::Realtime::CommandResult>& done) {
        if (self && done.Result().Success())
            self->Hide(true);
    };
    // A player alone in the group leaves without being asked; with a teammate present, a dialog
    // confirms first.
    if (group->PlayerCount() < 2) {
        GroupMgr::Inst()->LeaveGroup(false).Then(hideAfter);
        return;
    }
    DialogPage::Show("Tip", "QuitGroupConfirmMsg", "", "Cancel", {}, "Ok", engine::Delegate<void()>([hideAfter] {
                         // The group is fetched again because it may have ended while the dialog
                         // was open, in which case nothing is done. The master closes the group,
                         // another member just leaves it.
                         Zarn::Realtime::Group* current = CurrentGroup();
                         if (current == nullptr)
                             return;
                         (current->IsMaster() ? GroupMgr::Inst()->CloseGroup() : GroupMgr::Inst()->LeaveGroup(false))
                             .Then(hideAfter);
                     }));
}

// Ends the whole session rather than just the page: the group detail goes first, then this page,
// then the game room if there is one, and last the relay connection.
void PopPage_CPA::HideAllPopPage() {
    PageMgr::Hide("PopPage_GroupDetail", true, true);
    Hide(true);
    if (Zarn::GameRoomMgr::Exist())
        Zarn::GameRoomMgr::Inst()->Reset();
    engine::RelayClient::Disconnect();
}

void PopPage_CPA::OnDismiss(bool destroyed) {
    Zarn::Messenger<>::RemoveListener("ConfirmChoosePlane", {this, &PopPage_CPA::OnConfirmChoosePlane});
    // Without this, a page closed within half a second of the reminder could still open the plane
    // chooser.
    CancelInvoke("ChoosePlane");
    Zarn::ViewMapController::IgnoreFinger(false);
    BattleActivityPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
