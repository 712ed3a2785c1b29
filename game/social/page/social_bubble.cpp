/*
 * Fills the bubble for one tapped player and runs the action picked there. OnBringIn takes the
 * player, team and alias from Param and decides which buttons show; the actions later work on
 * those stored values. Reporting and blocking first ask in a DialogPage and go ahead only on its
 * Ok, while the information pages and the friend request start at once.
 */
#include "game/social/page/social_bubble.h"

#include "engine/text/rich_text.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/net/client.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/friends/friend_texts.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/team_info_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

void WhiteTip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color{0, 0, 0, 0});
}

/// A tip of a text already put in words: the server's result, a name filled in.
void WhiteTextTip(const std::string& text) {
    if (TextTipData* tip = TipsMgr::Inst()->TipData())
        tip->Restart(text, TipsMgr::MapColor(engine::Color{0, 0, 0, 0}));
}

} // namespace

void SocialBubble::OnBringIn() {
    // The bubble base reads "direction" itself.
    _privateAliasProperty.SetValue(engine::RichText::Plain(Param.TryPopGet<std::string>("alias")));
    playerId = Param.TryPopGet<std::int32_t>("playerId", 0);
    teamId = Param.TryPopGet<std::int32_t>("teamId", 0);
    // A teamId of 0 hides the button, as does the player's own team: with own team 7, ids 0 and 7
    // hide it and 9 shows it.
    _privateTeamVisibleProperty.SetValue(teamId != 0 && teamId != Zarn::UserProfile::Inst().TeamId());
    const bool global = Param.TryPopGet<bool>("isGlobal", false);
    const bool acts = global || PageMgr::IsPageActive("Friend_MyFriend");
    _privateBlockVisibleProperty.SetValue(acts);
    _privateReportVisibleProperty.SetValue(acts);
    _privateAddFriendVisibleProperty.SetValue(!Zarn::FriendSysProfile::Inst()->IsFriend(playerId));
    // The base runs last, when the properties already hold this player's values.
    AbstractBubble::OnBringIn();
}

void SocialBubble::ShowPlayerInfo() {
    // The bubble is hidden first and playerId read afterwards, so hiding must leave the stored
    // values alone; the other actions rely on this too.
    Hide(false);
    Zarn::PlayerProfilePool::ShowPlayerInfo(playerId, "PopPage_ChatInfo");
}

void SocialBubble::ShowReportConfirm() {
    Hide(false);
    // The question names the pilot, as the block question does.
    const std::string named = FriendTexts::NameInQuestion(Alias());
    DialogPage::Show("Report", Zarn::LanguageManager::GetValue("ReportPilotMsg", named), "", "Cancel", {}, "Ok",
                     DialogPage::Handler([this] { Report(); }));
}

// The alias is captured by value, so the tip names the reported player even if the bubble has been
// filled anew before the reply. Success, a repeated report and other failures each get their own
// text.
void SocialBubble::Report() {
    const std::int32_t reported = playerId;
    const std::string alias = Alias();
    const std::int32_t self = Zarn::UserProfile::Inst().id();
    Zarn::Client::BlockedRequest("ChatLogic:ReportUser", {engine::Value(reported), engine::Value(self)})
        .Then([alias](const engine::Task<Zarn::JsonRPCResult>& done) {
            const Zarn::JsonRPCResult& reply = done.Result();
            if (reply.Success())
                WhiteTip("ReportSuccess");
            else if (reply.Code() == kAlreadyReported)
                WhiteTextTip(Zarn::LanguageManager::GetValue("AlreadyReport", FriendTexts::PlainName(alias)));
            else
                WhiteTextTip(Zarn::LocalizeUtils::GetRequestResult(reply.Code(), reply.ErrorMsg().value_or("")));
        });
}

void SocialBubble::ShowBlockConfirm() {
    // Tested before Hide, so while the friend functions are locked the player gets the tip and the
    // bubble stays open.
    if (!Zarn::GameFuncMgr::IsFriendOpen()) {
        WhiteTip("FriendUnlockTip");
        return;
    }
    Hide(false);
    const std::string named = FriendTexts::NameInQuestion(Alias());
    DialogPage::Show("Block", Zarn::LanguageManager::GetValue("BlockMsg", named), "", "Cancel", {}, "Ok",
                     DialogPage::Handler([this] { Block(); }));
}

void SocialBubble::Block() {
    Zarn::FriendSysProfile::Inst()->AddToBlackList(playerId);
}

void SocialBubble::ShowAddFriendConfirm() {
    if (!Zarn::GameFuncMgr::IsFriendOpen()) {
        WhiteTip("FriendUnlockTip");
        return;
    }
    Hide(false);
    // No dialog comes in between: the request goes out once the unlock test has passed.
    Zarn::FriendSysProfile::Inst()->ApplyForFriend(playerId);
}

void SocialBubble::ShowTeamInfo() {
    Hide(false);
    // A player without a team has no team page to open, so a dialog says so instead.
    if (teamId != Zarn::UserProfile::kNoTeam) {
        Zarn::TeamInfoMgr::Inst().ShowTeamInfo(teamId, "PopPage_ChatInfo");
        return;
    }
    DialogPage::Show("Info", "PlayerNotInTeamMsg", "", "Ok");
}

} // namespace ZarnGUI
