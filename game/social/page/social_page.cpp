/*
 * Chooses which tab page stands inside the social frame and keeps that choice in step with the
 * player's team, group and unlocked functions. Showings, refreshes and taps all end in
 * DoShowTabPage, which records the active tab, opens its page or the locked-function page, and
 * then withdraws the player's readiness if he is not on an open group tab. Profile updates go
 * through Refresh, which acts only when the team tab shows the wrong page. The chat bubble
 * listener lives from OnBringIn to OnDismiss.
 */
#include "game/social/page/social_page.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <array>

namespace ZarnGUI {

namespace {

using Zarn::Realtime::GroupMgr;
using Tab = SocialPage::SocialSubPageTyp;

/// The hangar's birds and wind, half as loud behind the chat.
constexpr float kAmbientVolumeScale = 0.5f;

/// The tab pages by tab number; the last stands for the locked-function page without a function.
constexpr std::array<const char*, 6> kTabPages{"Social_NoTeam", "Social_Team",  "Social_Global",
                                               "Social_Friend", "Social_Group", "LockPage"};

// The pointer is borrowed from the group manager, so it is looked up again for each use and not
// kept across a dialog or a reply. Null stands for no manager as well as no group.
Zarn::Realtime::Group* CurrentGroup() {
    return GroupMgr::Exist() ? GroupMgr::Inst()->CurrentGroup.get() : nullptr;
}

void GoToMainPage() {
    PageMgr::ShowBasePage("MainPage");
}

} // namespace

SocialPage::SocialSubPageTyp SocialPage::GetOpenPageType() {
    // The order is the priority: a current group wins even over a locked team function, and the
    // tutorials are asked only once teams are open.
    if (CurrentGroup() != nullptr)
        return Tab::GroupPage;
    if (!Zarn::GameFuncMgr::IsTeamOpened())
        return Tab::GlobalChatPage;
    if (Zarn::TutorialUtils::CanStart(Zarn::TutorialStage::GroupUnlock, false))
        return Tab::GroupPage;
    if (Zarn::TutorialUtils::CanStart(Zarn::TutorialStage::FriendUnlock, false))
        return Tab::FriendPage;
    return Tab::TeamPage;
}

void SocialPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User | FollowedProfiles::Team);
    StopMove = false;
    // Each tab button passes the tab number its name ends with.
    ChoiceButtons::Bind(GetGameObject());
}

void SocialPage::OnProfileUpdated() {
    Refresh();
}

void SocialPage::OnBringIn() {
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    // A second bring-in without a dismissal between must not add the listener again, or one tap
    // would be answered twice.
    if (!_listening) {
        Zarn::Messenger<engine::Vector2, std::string, std::int32_t, std::int32_t, bool>::AddListener(
            "ShowChatBubble", {this, &SocialPage::ShowChatBubble});
        _listening = true;
    }
    DoShowTabPage(GetOpenPageType());
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(kAmbientVolumeScale);
}

void SocialPage::OnRefresh() {
    DoShowTabPage(GetOpenPageType());
}

void SocialPage::Refresh() {
    // The team may have been joined or left: the tab changes only when its page does.
    if (ActiveIndex() != static_cast<std::int32_t>(Tab::TeamPage) || !Zarn::GameFuncMgr::IsTeamOpened())
        return;
    // Both team pages share the TeamPage index, so only the page name tells them apart. When a
    // player on Social_Team leaves his team, the wanted name becomes Social_NoTeam and the tab is
    // reopened; an update that changes nothing relevant leaves the page alone. A locked page still
    // standing after the function opens differs too, and is replaced.
    const char* wanted =
        kTabPages[static_cast<std::size_t>(Zarn::UserProfile::Inst().InTeam() ? Tab::TeamPage : Tab::NoTeamPage)];
    if (!CurrentShownTabPage || CurrentShownTabPage->PageName != wanted)
        DoShowTabPage(Tab::TeamPage);
}

void SocialPage::OnTapBtn(engine::ValueList parameters) {
    if (parameters.Count() == 0)
        return;
    // The number is not checked here: one that names no tab falls to the default case, which shows
    // the no-team page and leaves ActiveIndex as it was.
    DoShowTabPage(static_cast<Tab>(parameters[0].ToInt32()));
}

void SocialPage::DoShowTabPage(SocialSubPageTyp tab) {
    // The squadron tab stands with the others; while the function is locked it says when it opens.
    _privateTeamTabVisibleProperty.SetValue(true);
    switch (tab) {
    case Tab::TeamPage:
        _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(Tab::TeamPage));
        if (!Zarn::GameFuncMgr::IsTeamOpened()) {
            ShowLockPage("Team");
            break;
        }
        ShowSubPage(
            kTabPages[static_cast<std::size_t>(Zarn::UserProfile::Inst().InTeam() ? Tab::TeamPage : Tab::NoTeamPage)]);
        break;
    case Tab::GlobalChatPage:
        _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(tab));
        ShowSubPage(kTabPages[static_cast<std::size_t>(tab)]);
        break;
    case Tab::FriendPage:
        _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(tab));
        if (Zarn::GameFuncMgr::IsFriendOpen())
            ShowSubPage(kTabPages[static_cast<std::size_t>(tab)]);
        else
            ShowLockPage("Friend");
        break;
    case Tab::GroupPage:
        _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(tab));
        if (Zarn::GameFuncMgr::IsGroupOpened())
            ShowSubPage(kTabPages[static_cast<std::size_t>(tab)]);
        else
            ShowLockPage("Group");
        break;
    case Tab::None:
        ShowLockPage("");
        break;
    case Tab::NoTeamPage:
    default:
        ShowSubPage(kTabPages[static_cast<std::size_t>(Tab::NoTeamPage)]);
        break;
    }
    // A locked group tab counts as being elsewhere, since only the locked-function page is
    // showing.
    if (tab != Tab::GroupPage || !Zarn::GameFuncMgr::IsGroupOpened())
        WithdrawReadiness();
}

void SocialPage::ShowSubPage(const std::string& pageName) {
    // Parameters such as a friend to chat with or "fromInviteBubble" belong to the tab that opens.
    PageParam handed(Param.Table());
    // Emptied before the tab opens, so that the next tab is not handed the same parameters again.
    Param.Clear();
    ShowTabPage(pageName, &handed);
}

void SocialPage::ShowLockPage(const std::string& function) {
    // The locked page gets only the function's name; parameters meant for the real tab are dropped
    // and do not wait for it to unlock.
    Param.Clear();
    const auto param = PageParam::Hash("Func", function);
    ShowTabPage(kTabPages[static_cast<std::size_t>(Tab::None)], param.get());
}

void SocialPage::WithdrawReadiness() {
    Zarn::Realtime::Group* group = CurrentGroup();
    // The master is left out, and so is a member who is not ready, so the tip appears only when
    // there is something to withdraw.
    if (group == nullptr || group->IsMaster() || !group->IsReady())
        return;
    GroupMgr::Inst()->ChangeOpinion(false).Then([](const engine::Task<Zarn::Realtime::CommandResult>&) {});
    // Shown at once, without waiting for the reply to the request.
    TipsMgr::Inst()->Create("PreparationCancelTip", engine::Color{0, 0, 0, 0});
}

void SocialPage::OnTapReturn() {
    Zarn::Realtime::Group* group = CurrentGroup();
    if (group == nullptr) {
        GoToMainPage();
        return;
    }
    const std::string message = group->IsMaster() ? "CreatorQuitChatConfirmMsg" : "ParticipatorQuitChatConfirmMsg";
    DialogPage::Show("Tip", message, "", "Cancel", {}, "Ok", DialogPage::Handler([] {
                         // The handler captures nothing and asks for the group anew, because it
                         // may have ended while the dialog was up; then there is nothing to leave
                         // and the page simply closes to the main one.
                         Zarn::Realtime::Group* asked = CurrentGroup();
                         if (asked == nullptr) {
                             GoToMainPage();
                             return;
                         }
                         // The master may have changed while the dialog was up.
                         auto leaving =
                             asked->IsMaster() ? GroupMgr::Inst()->CloseGroup() : GroupMgr::Inst()->LeaveGroup(false);
                         leaving.Then([](const engine::Task<Zarn::Realtime::CommandResult>& done) {
                             // If closing or leaving the group fails, the player stays on this
                             // page, still in the group.
                             if (done.Result().Success())
                                 GoToMainPage();
                         });
                     }));
}

void SocialPage::ShowChatBubble(engine::Vector2 posOffset, std::string alias, std::int32_t id, std::int32_t teamId,
                                bool isGlobal) {
    const auto param = PageParam::Hash("alias", alias, "playerId", id, "teamId", teamId, "isGlobal", isGlobal,
                                       "posOffset", posOffset, "extraOffset", posOffset);
    BubbleManager::Inst()->Show("SocialBubble", BubbleDirection::Right, param.get());
}

void SocialPage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    // The flag is static and outlives the page, so it has to be reset by hand.
    StopMove = false;
    if (_listening) {
        Zarn::Messenger<engine::Vector2, std::string, std::int32_t, std::int32_t, bool>::RemoveListener(
            "ShowChatBubble", {this, &SocialPage::ShowChatBubble});
        _listening = false;
    }
    Zarn::TutorialUtils::GroupRoomState = 1;
}

} // namespace ZarnGUI
