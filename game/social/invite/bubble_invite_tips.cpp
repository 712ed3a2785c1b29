/*
 * Shows one invitation as a timed bubble and carries out the answer. ShowInfo copies the message
 * into the fields and starts the tick, which declines when the count reaches zero. A yes passes
 * the checks in OnTapAgree, then DoAgree stops the tick and OnAgree picks the route: class
 * challenge, territory battle or ordinary group. The bool those routes return decides whether the
 * bubble hides. Work that goes on afterwards, in dialogs and tasks, uses copies of the fields,
 * since the bubble may be gone by then.
 */
#include "game/social/invite/bubble_invite_tips.h"

#include "engine/text/rich_text.h"
#include "game/audio/bgm_controller.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/room_helper.h"
#include "game/core/extensions/dictionary_extensions.h"
#include "game/core/time/invoker.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/missions/act_mode.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/pop_page_cpa.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/social/invite/invite_tips_mgr.h"
#include "game/store/purchase_workflow.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/battle/tb_utils.h"

namespace ZarnGUI {

namespace {

constexpr const char* kTick = "InviteTick";
// How long the guide hears that its class-challenge entry was asked for.
constexpr float kGuideFlagSeconds = 3.0f;
// The inviter and the battle in the palette's amber, on the banner's dark plate.
constexpr const char* kHighlight = "<color=#FFB02E>";
constexpr const char* kHighlightEnd = "</color>";
constexpr const char* kDefaultAvatar = "1";

std::string ModeName(std::int32_t gameMode, std::int32_t actMode, bool friendly) {
    if (actMode != 0)
        return Zarn::LocalizeUtils::GetActModeName(static_cast<Zarn::ActMode>(actMode));
    return Zarn::LocalizeUtils::GetGroupGameModeName(static_cast<Zarn::GameMode>(gameMode), friendly);
}

} // namespace

void Bubble_InviteTips::ShowInfo() {
    engine::Value value;
    const auto msg = Param.TryGetValue("msg", value) ? value.AsDict() : nullptr;
    _showingDuration = kShowSeconds;
    Waiting = true;
    // A missing message is read as an empty dictionary, so the fields take their defaults. empty
    // has to be a named local, because m refers to it for the rest of the method.
    const engine::ValueDict empty;
    const engine::ValueDict& m = msg ? *msg : empty;
    _groupId = Zarn::Extensions::Get<std::string>(m, "groupId", std::string());
    _camp = Zarn::Extensions::Get<std::uint8_t>(m, "camp", std::uint8_t{0});
    _gameMode = Zarn::Extensions::Get<std::int32_t>(m, "gameMode", 0);
    _actMode = Zarn::Extensions::Get<std::int32_t>(m, "actMode", 0);
    _isFriendly = Zarn::Extensions::Get<bool>(m, "friendly", false);
    const std::string avatar = Zarn::Extensions::Get<std::string>(m, "avatar", std::string());
    _privateInvitorAvatarProperty.SetValue(
        Zarn::UIDataUtils::GetAvatarSprite(avatar.empty() ? kDefaultAvatar : avatar));
    // The alias is reduced with RichText::Plain before it goes between the colour tags, so markup
    // in a player's name does not mix with the highlight.
    const std::string alias = engine::RichText::Plain(Zarn::Extensions::Get<std::string>(m, "alias", std::string()));
    _privateInviteInfoProperty.SetValue(Zarn::LanguageManager::GetValue(
        "InvitationReceivedTip", std::string(kHighlight) + alias + kHighlightEnd,
        std::string(kHighlight) + ModeName(_gameMode, _actMode, _isFriendly) + kHighlightEnd));
    // If the bubble is filled again while a count is running, the old tick has to go first; two
    // ticks would take seconds off the same counter.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, 0.0f, 1.0f, [this] { Tick(); });
}

void Bubble_InviteTips::Tick() {
    // With 2 left, one tick makes it 1, and the next makes it 0 and declines in that same call. A
    // negative count would neither fall nor decline.
    if (_showingDuration > 0)
        --_showingDuration;
    if (_showingDuration == 0)
        OnTapDisagree();
}

void Bubble_InviteTips::OnTapAgree() {
    // A friendly battle skips the reputation check. Returning here leaves the bubble up with its
    // count still running.
    if (!_isFriendly && !PageHepler::CheckReputation())
        return;
    // A support ticket being written is left only once the player says so.
    const engine::Ref<Bubble_InviteTips> self(this);
    PageHepler::SwitchAwayFromCustomService([self] {
        Bubble_InviteTips* bubble = self.Get();
        if (bubble == nullptr)
            return;
        // A class challenge's group is joined only while its tier's window is open.
        if (bubble->_actMode != 0 &&
            !Zarn::CfgDataCollection::Get<Zarn::CommonPayActivityCfgData>()->IsActModeActive(
                static_cast<Zarn::ActMode>(bubble->_actMode), Zarn::ActivityClock::Current().Now())) {
            // An expired challenge is treated as a refusal after the tip, so a waiting invitation
            // still gets its turn.
            TipsMgr::Inst()->Create("JoinClassChallengeGroupFailedTip", engine::Color::Clear(),
                                    {ModeName(bubble->_gameMode, bubble->_actMode, bubble->_isFriendly)});
            bubble->DoAgree(false);
            return;
        }
        bubble->DoAgree(true);
    });
}

void Bubble_InviteTips::DoAgree(bool agree) {
    // The tick stops before anything else, so it cannot decline an invitation that is being
    // answered.
    Waiting = false;
    CancelInvoke(kTick);
    if (!agree) {
        if (InviteTipsMgr::Inst()->HasMoreInvite()) {
            HideNow(true);
            InviteTipsMgr::Inst()->OnDisagree();
        } else {
            Hide(true);
        }
        return;
    }
    if (Zarn::CameraCloseUp::Exist() && Zarn::CameraCloseUp::Inst()->IsCloseUp)
        Zarn::CameraCloseUp::Inst()->Action(false);
    // A false result keeps the bubble on screen while the dialog opened by OnAgreeClassChallenge
    // asks its question; the count has already stopped.
    if (OnAgree())
        Hide(true);
}

namespace {

/// The join rule, the plane check, then the join; a plane picked in the check's plane choice
/// runs the whole step again.
void JoinTerritoryBattle(std::string groupId) {
    if (!Zarn::TBUtils::CheckJoinRule())
        return;
    // The callback can run after this function has returned, hence the copy of groupId. It goes
    // back through the join rule, which may no longer hold by then.
    if (!Zarn::TBUtils::CheckPlane(Zarn::TBUtils::GroupId2Region(groupId), [groupId] { JoinTerritoryBattle(groupId); }))
        return;
    Zarn::TBGroupMgr::JoinTerritoryBattleGroup(groupId, true);
}

} // namespace

void Bubble_InviteTips::EnterCPAMode(std::int32_t actMode, bool fromInvite) {
    if (!PageMgr::MapCanvas)
        return;
    if (!PageMgr::IsPageActive(PopPage_CPA::kPageName)) {
        PageParam map;
        map.Set("openFromInvite", engine::Value(true));
        PageMgr::ShowBasePage("MapUIPage", &map);
        if (Zarn::BGMController::Exist())
            Zarn::BGMController::Inst()->DecreaseMainMenuVolume();
    }
    // The pop-up belongs with MapUIPage, which may just have been requested above, so its opening
    // goes through the invoker with that page being active as the condition.
    Zarn::Invoker::Inst()->InvokeEventWhile(engine::Delegate<void()>([actMode, fromInvite] {
                                                PageParam param;
                                                param.Set("actMode", engine::Value(actMode));
                                                param.Set("fromInviteBubble", engine::Value(fromInvite));
                                                PageMgr::ShowPopPage(PopPage_CPA::kPageName, &param);
                                            }),
                                            engine::Delegate<bool()>([] { return PageMgr::IsPageActive("MapUIPage"); }),
                                            0);
}

// Works through the gates in order: level, an unclaimed reward, then an entry already held, a free
// one or a paid one. It returns true when the bubble can close and false when a dialog has taken
// over.
bool Bubble_InviteTips::OnAgreeClassChallenge() {
    const auto tier = static_cast<Zarn::ActMode>(_actMode);
    const std::string mode = ModeName(_gameMode, _actMode, _isFriendly);
    if (Zarn::UserProfile::Inst().Level() < Zarn::GameFuncMgr::ChallengeLev(tier)) {
        TipsMgr::Inst()->Create("JoinRoomFailedTip5", engine::Color::Clear(), {mode});
        return true;
    }
    const auto tiers = Zarn::ProfileMgr::Get<Zarn::CommonPayActivityProfile>();
    Zarn::CommonPayActivityRecordItem& record = tiers->GetActModeRecord(tier);
    const std::int32_t actMode = _actMode;
    if (record.NeedReceive()) {
        DialogPage::Show("Tip", Zarn::LanguageManager::GetValue("ReceiveClassChallegenRewardFirst", mode), "", "Cancel",
                         {}, "ForwardNow", engine::Delegate<void()>([actMode] { EnterCPAMode(actMode, false); }));
        return false;
    }
    // The group is joined with the plane chosen for the tier's class, asked for first when none is.
    const std::string groupId = _groupId;
    const std::int32_t gameMode = _gameMode;
    const std::uint8_t camp = _camp;
    // Captures values and not this, because the join can run after a server answer, when the
    // bubble may be closed. joinWith serves both paths: called directly with the plane already
    // chosen, or by ChoosePlane with the one picked.
    const auto join = [groupId, gameMode, actMode, camp] {
        const Zarn::PlaneCategory category = PopPage_CPA::GetTargetPlaneCategory(static_cast<Zarn::ActMode>(actMode));
        const auto joinWith = [groupId, actMode, camp](std::string plane) {
            Zarn::Realtime::GroupMgr::JoinGroupMatch(groupId, actMode, 0, camp, true, std::move(plane));
        };
        const std::string chosen = Zarn::ProfileMgr::LocalUserProfile()->GetChoosePlane(
            Zarn::ActModeName(static_cast<Zarn::ActMode>(actMode)), Zarn::PlaneCategoryName(category), false);
        if (chosen.empty()) {
            PageHepler::ChoosePlane(static_cast<Zarn::GameMode>(gameMode), static_cast<Zarn::ActMode>(actMode),
                                    category, std::string(), engine::Delegate<void(std::string)>(joinWith));
            return;
        }
        joinWith(chosen);
    };
    if (record.IsJoined()) {
        EnterCPAMode(actMode, true);
        join();
        return true;
    }
    const Zarn::ResCost price = record.GetJoinPrice();
    if (price.CostValue == 0) {
        EnterCPAMode(actMode, true);
        // Until the LevelChallenge stage is complete the tutorial form of the request is used, and
        // its success also sets the short-lived key.
        const bool guided =
            Zarn::ProfileMgr::Get<Zarn::TutorialProfile>()->IsComplete(Zarn::TutorialStage::LevelChallenge);
        (guided ? tiers->JoinCommonPayActivity(tier) : tiers->JoinCommonPayActivityInTutorial(tier))
            .Then([guided, join](const engine::Task<Zarn::JsonRPCResult>& done) {
                // The group is joined once the entry was granted; on failure neither the key nor
                // the join follows.
                if (!done.Result().Success())
                    return;
                if (!guided)
                    Zarn::KVRepLite::SetKeyValue("CompleteLevelChallengeRequest", engine::Value(true),
                                                 kGuideFlagSeconds);
                join();
            });
        return true;
    }
    // A paid entry ends with the purchase: success clears the waiting invitations and shows a tip,
    // and the invited group is not joined from here.
    DialogPage::Show(
        "Tip", Zarn::LanguageManager::GetValue("IncreaseClassChallengeNumbers", mode), "", "Cancel", {},
        "PurchaseNumbers", engine::Delegate<void()>([tier, price] {
            Zarn::PurchaseWorkflow::Inst().StartPurchase(
                price, engine::Delegate<void()>([tier] {
                    Zarn::ProfileMgr::Get<Zarn::CommonPayActivityProfile>()->JoinCommonPayActivity(tier).Then(
                        [](const engine::Task<Zarn::JsonRPCResult>& done) {
                            if (!done.Result().Success())
                                return;
                            InviteTipsMgr::Inst()->ClearInvites();
                            TipsMgr::Inst()->Create("ClassChallengeNumbersPurchasedSuccessfully",
                                                    engine::Color::Clear());
                        });
                }));
        }));
    return false;
}

bool Bubble_InviteTips::OnAgree() {
    if (_actMode != 0)
        return OnAgreeClassChallenge();
    // Cleared before the checks, so waiting invitations are dropped even when groups are not open
    // to the player yet. The class-challenge route returns above and clears them after a purchase
    // instead.
    InviteTipsMgr::Inst()->ClearInvites();
    if (!Zarn::GameFuncMgr::IsGroupOpened()) {
        TipsMgr::Inst()->Create("JoinRoomFailedTip6", engine::Color::Clear());
        return true;
    }
    if (_gameMode == static_cast<std::int32_t>(Zarn::GameMode::Territory)) {
        // The page opens first and the rule and plane checks follow, so a player who fails them is
        // left on the territory page. The bubble closes in either case.
        PageMgr::ShowBasePage("TerritoryPage");
        JoinTerritoryBattle(_groupId);
        return true;
    }
    const std::string plane = Zarn::RoomHelper::GetCurrentPlane(_gameMode, 0, 0, false, 0);
    // The social page opens after a successful join; a failure opens no page. The continuation
    // captures nothing, so the bubble can close at once.
    Zarn::Realtime::GroupMgr::JoinGroupMatch(_groupId, 0, 0, _camp, true, plane)
        .Then([](const engine::Task<Zarn::Realtime::CommandResult>& done) {
            if (!done.Result().Success())
                return;
            PageParam param;
            param.Set("fromInviteBubble", engine::Value(true));
            PageMgr::ShowBasePage("SocialPage", &param);
        });
    return true;
}

void Bubble_InviteTips::OnDismiss(bool destroyed) {
    CancelInvoke(kTick);
    // Dropping the parameters keeps the next ShowInfo from reading this invitation again.
    Param = PageParam();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
