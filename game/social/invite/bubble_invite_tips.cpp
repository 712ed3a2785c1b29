#include "game/social/invite/bubble_invite_tips.h"

#include "engine/text/rich_text.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/room_helper.h"
#include "game/core/extensions/dictionary_extensions.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/missions/act_mode.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/social/invite/invite_tips_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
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
    const std::string alias = engine::RichText::Plain(Zarn::Extensions::Get<std::string>(m, "alias", std::string()));
    _privateInviteInfoProperty.SetValue(Zarn::LanguageManager::GetValue(
        "InvitationReceivedTip", std::string(kHighlight) + alias + kHighlightEnd,
        std::string(kHighlight) + ModeName(_gameMode, _actMode, _isFriendly) + kHighlightEnd));
    CancelInvoke(kTick);
    InvokeRepeating(kTick, 0.0f, 1.0f, [this] { Tick(); });
}

void Bubble_InviteTips::Tick() {
    if (_showingDuration > 0)
        --_showingDuration;
    if (_showingDuration == 0)
        OnTapDisagree();
}

void Bubble_InviteTips::OnTapAgree() {
    if (!_isFriendly && !PageHepler::CheckReputation())
        return;
    // A support ticket being written is left only once the player says so.
    const engine::Ref<Bubble_InviteTips> self(this);
    PageHepler::SwitchAwayFromCustomService([self] {
        Bubble_InviteTips* bubble = self.Get();
        if (bubble == nullptr)
            return;
        if (bubble->_actMode != 0) {
            // PENDING(missions): class-challenge invitations, joined through the mode's page and its entry
            TipsMgr::Inst()->Create("JoinClassChallengeGroupFailedTip", engine::Color::Clear(),
                                    {ModeName(bubble->_gameMode, bubble->_actMode, bubble->_isFriendly)});
            bubble->DoAgree(false);
            return;
        }
        bubble->DoAgree(true);
    });
}

void Bubble_InviteTips::DoAgree(bool agree) {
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
    if (OnAgree())
        Hide(true);
}

namespace {

/// The join rule, the plane check, then the join; a plane picked in the check's plane choice
/// runs the whole step again.
void JoinTerritoryBattle(std::string groupId) {
    if (!Zarn::TBUtils::CheckJoinRule())
        return;
    if (!Zarn::TBUtils::CheckPlane(Zarn::TBUtils::GroupId2Region(groupId), [groupId] { JoinTerritoryBattle(groupId); }))
        return;
    Zarn::TBGroupMgr::JoinTerritoryBattleGroup(groupId, true);
}

} // namespace

bool Bubble_InviteTips::OnAgree() {
    InviteTipsMgr::Inst()->ClearInvites();
    if (!Zarn::GameFuncMgr::IsGroupOpened()) {
        TipsMgr::Inst()->Create("JoinRoomFailedTip6", engine::Color::Clear());
        return true;
    }
    if (_gameMode == static_cast<std::int32_t>(Zarn::GameMode::Territory)) {
        PageMgr::ShowBasePage("TerritoryPage");
        JoinTerritoryBattle(_groupId);
        return true;
    }
    const std::string plane = Zarn::RoomHelper::GetCurrentPlane(_gameMode, 0, 0, false, 0);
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
    Param = PageParam();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
