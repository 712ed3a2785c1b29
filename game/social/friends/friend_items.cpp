/*
 * Turns a PlayerFriendInfo into the bound properties of one list row and passes the row's taps on
 * to FriendSysProfile. SetUpItem has to run before a tap is handled, since the taps act on the id,
 * name and flags it stored. Rows that override it call the base fill first and then add state read
 * from the profile at that moment. Requests are answered later, so their callbacks hold copies of
 * the values they need, or the row itself.
 */
#include "game/social/friends/friend_items.h"

#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/friends/friend_texts.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

using Zarn::FriendSysProfile;

// A row object can be filled again for another player: everything the base row shows is
// overwritten here except IsSingular, which the list sets afterwards from the row's position.
void FriendRowItem::SetUpItem(const Zarn::PlayerFriendInfo& info) {
    PlayerId = info.id;
    teamId = info.TeamId;
    const std::int32_t level = Zarn::CfgDataCollection::GetExpCfgData()->GetLevel(info.Exp);
    _privateLevelProperty.SetValue(level);
    _privateLevelTextProperty.SetValue(Zarn::LanguageManager::GetValue("FriendLevel", level));
    _privateUserAliasProperty.SetValue(FriendTexts::PlainName(info.UserAlias));
    const auto ranks = Zarn::CfgDataCollection::Get<Zarn::RankEtcCfgData>();
    // A pilot without medals wears the first rank's badge.
    _privateSeasonIconProperty.SetValue(Zarn::UIDataUtils::GetRankSprite(std::max(1, ranks->GetRank(info.Medal))));
    _privateVSPointProperty.SetValue(Zarn::RankEtcCfgData::GetMedal(info.Medal));
    _privateIsVipProperty.SetValue(info.IsVip());
    _privateAliasTypeProperty.SetValue(PageHepler::GetAliasType(info.IsVip(), info.hasSMPrivilege));
    // CallFriendBubbleForRow measures from this size, so for the rows it serves the value has to
    // match the template's real width.
    _privateItemSizeProperty.SetValue(kRowSize);
}

void AddFriendItem::SetUpItem(const Zarn::PlayerFriendInfo& info) {
    FriendRowItem::SetUpItem(info);
    const auto profile = FriendSysProfile::Inst();
    // Friendship is tested first, so a player who is a friend and still listed as applied shows as
    // kFriend.
    _privateFriendStatuProperty.SetValue(profile->IsFriend(info.id)          ? kFriend
                                         : profile->IsMeApplyFriend(info.id) ? kApplied
                                                                             : kMayApply);
}

// Friendship outranks the rest. A failed request for a player already listed as applied (false,
// true, false) still gives kApplied, while (false, false, false) gives kMayApply, which leaves the
// add button usable for another try.
std::int32_t AddFriendItem::StatusAfterApply(bool succeeded, bool listedAsApplied, bool listedAsFriend) {
    if (listedAsFriend)
        return kFriend;
    return succeeded || listedAsApplied ? kApplied : kMayApply;
}

void AddFriendItem::OnTapAddFriend() {
    if (PlayerId == Zarn::UserProfile::Inst().id()) {
        FriendTexts::Tip("无法添加自己");
        return;
    }
    // A row already applied or befriended ignores the tap without a tip, so it sends no second
    // application.
    if (FriendStatu() != kMayApply)
        return;
    const auto profile = FriendSysProfile::Inst();
    if (profile->GetFriendsCount() >= Zarn::CfgDataCollection::GetMiscCfgData()->MaxFriendCount()) {
        FriendTexts::Tip("YourFriendsListAlreadyFull");
        return;
    }
    // The row turns to "applied" only once the application went through (or the reply lists it).
    const std::int32_t id = PlayerId;
    // The callback shares ownership of the row, so the row outlives a list that drops it before
    // the reply. This needs the row to be held by a shared_ptr.
    auto self = std::static_pointer_cast<AddFriendItem>(shared_from_this());
    profile->ApplyForFriend(id, [self, id](bool succeeded) {
        // The lists are read when the reply arrives, not when the button was tapped, so changes
        // made in between count.
        const auto now = FriendSysProfile::Inst();
        self->SetFriendStatu(StatusAfterApply(succeeded, now->IsMeApplyFriend(id), now->IsFriend(id)));
    });
}

void ApplyFriendItem::OnTapAgree() {
    const auto profile = FriendSysProfile::Inst();
    if (profile->IsFriend(PlayerId)) {
        FriendTexts::Tip("AlreadyFriend");
        return;
    }
    // The second argument is the answer: 1 accepts, and OnTapRefuse passes 0.
    profile->HandleFriendApply(PlayerId, 1, UserAlias());
}

void ApplyFriendItem::OnTapRefuse() {
    const auto profile = FriendSysProfile::Inst();
    if (profile->IsFriend(PlayerId)) {
        FriendTexts::Tip("AlreadyFriend");
        return;
    }
    profile->HandleFriendApply(PlayerId, 0, "");
    FriendTexts::Tip("YouRejectOthers", {UserAlias()});
}

void BlackListItem::OnTapMove() {
    // Copied out of the row because the dialog is answered later, when the row may show another
    // player or be gone.
    const std::int32_t id = PlayerId;
    const std::string alias = UserAlias();
    const std::string message =
        Zarn::LanguageManager::GetValue("MoveoutBlackListTip", FriendTexts::NameInQuestion(alias));
    DialogPage::Show("FriendUnblock", message, "", "Cancel", {}, "OK", DialogPage::Handler([id, alias] {
                         Zarn::AsyncRPCExtensions::OnRequestSuccess(FriendSysProfile::Inst()->RemoveFromBlackList(id),
                                                                    [alias](const Zarn::JsonRPCResult&) {
                                                                        FriendTexts::Tip("RemoveBlacklistSuc", {alias});
                                                                        FriendTexts::BroadcastChatListsChanged();
                                                                    });
                     }));
}

void MyFriendItem::SetUpItem(const Zarn::PlayerFriendInfo& info) {
    FriendRowItem::SetUpItem(info);
    const auto profile = FriendSysProfile::Inst();
    _privateIsOnlineProperty.SetValue(Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(info.id));
    _privateCanSendProperty.SetValue(profile->GetGiveGoldInfo(info.id) == 0);
    // With 1 a gift waits and CanReceive is true, with 2 it was already taken and Received is
    // true; any other value leaves both false.
    const std::int32_t accept = profile->GetAcceptGoldInfo(info.id);
    _privateCanReceiveProperty.SetValue(accept == 1);
    _privateReceivedProperty.SetValue(accept == 2);
    // Covers waiting and taken gifts alike, but only below the accept limit: with accept 1 and the
    // limit reached, CanReceive is true while HasGiftGold is false.
    _privateHasGiftGoldProperty.SetValue(accept >= 1 && profile->GetAcceptGoldNum() < FriendSysProfile::MaxAcceptNum);
}

void MyFriendItem::OnTapSend() {
    if (!CanSend()) {
        FriendTexts::Tip("AlreadySendToFriendToday");
        return;
    }
    const std::string alias = UserAlias();
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        FriendSysProfile::Inst()->GiveGoldToFriend(PlayerId),
        [alias](const Zarn::JsonRPCResult&) { FriendTexts::Tip("SendGoldTip", {alias}); });
}

void MyFriendItem::OnTapReceive() {
    if (!CanReceive()) {
        FriendTexts::Tip("GoldReceived");
        return;
    }
    const std::string alias = UserAlias();
    FriendSysProfile::Inst()->AcceptGoldFromFriend(PlayerId, [alias] { FriendTexts::Tip("ReceiveGoldTip", {alias}); });
}

// Online state, selection and unread badge are not touched, so refilling a row keeps what was set
// on it before.
void FriendChatItem::SetUpItem(const Zarn::PlayerFriendInfo& info) {
    FriendRowItem::SetUpItem(info);
    ConvId = info.convId;
    _privatePlayerAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(info.Avatar));
    _privateVisibleProperty.SetValue(true);
}

void FriendChatItem::SetIsSelect(bool value) {
    _privateIsSelectProperty.SetValue(value);
    if (value)
        _privateHasUnreadMsgProperty.SetValue("");
}

// The row's 520 less the avatar's 60 leaves 460 to the right edge, so 468 puts the bubble 8 beyond
// it. CallFriendBubbleForRow does not fit here, because it works from ItemSize, which the base
// fill sets to 1240.
void FriendChatItem::OnTapAvatar() {
    // The menu opens beside the row, over the conversation, so that it hides neither the friend's
    // name nor the count and buttons above the list.
    FriendTexts::CallFriendBubble(PlayerId, UserAlias(), teamId, engine::Vector2(kAvatarToRowEdge, 0.0f),
                                  BubbleDirection::Right);
}

// The caller measures from the row's right edge, while the bubble is placed from the row's centre.
// In a row 1240 wide, -1203 from the right edge is 37 from the left edge, or -583 from the centre.
void CallFriendBubbleForRow(const FriendRowItem& row, engine::Vector2 posToRightEdge) {
    const engine::Vector2 offset = PageHepler::CalcNewAnchorPos(row.ItemSize(), engine::Vector2(0.5f, 0.5f),
                                                                engine::Vector2(1.0f, 0.5f), posToRightEdge);
    FriendTexts::CallFriendBubble(row.PlayerId, row.UserAlias(), row.teamId, offset, BubbleDirection::Right);
}

} // namespace ZarnGUI
