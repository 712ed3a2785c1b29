#pragma once

#include "game/social/friends/player_friend_info.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include "engine/math/vector.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What every row of the friend pages shows of a player: level, name, rank and medals, and the
/// VIP and privilege marks of his name. The player's own text is shown as plain text.
class FriendRowItem : public Zarn::ItemContext {
public:
    /// The size the row templates give a row.
    static constexpr engine::Vector2 kRowSize{1240.0f, 112.0f};

    virtual void SetUpItem(const Zarn::PlayerFriendInfo& info);

    std::int32_t Level() const { return _privateLevelProperty.Value; }
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t VSPoint() const { return _privateVSPointProperty.Value; }
    std::string SeasonIcon() const { return _privateSeasonIconProperty.Value; }
    bool IsSingular() const { return _privateIsSingularProperty.Value; }
    void SetIsSingular(bool value) { _privateIsSingularProperty.SetValue(value); }
    engine::Vector2 ItemSize() const { return _privateItemSizeProperty.Value; }
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    bool IsVip() const { return _privateIsVipProperty.Value; }
    /// The level as the row shows it.
    std::string LevelText() const { return _privateLevelTextProperty.Value; }

    std::int32_t PlayerId = 0;
    std::int32_t teamId = 0;

protected:
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateVSPointProperty;
    Zarn::Property<std::string> _privateSeasonIconProperty;
    Zarn::BoolProperty _privateIsSingularProperty;
    Zarn::Vector2Property _privateItemSizeProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::BoolProperty _privateIsVipProperty;
    Zarn::Property<std::string> _privateLevelTextProperty;
};

/// A player who may be befriended: recommended, found by name or met in a battle.
class AddFriendItem : public FriendRowItem {
public:
    static constexpr std::int32_t kMayApply = 0;
    static constexpr std::int32_t kApplied = 1;
    static constexpr std::int32_t kFriend = 2;

    void SetUpItem(const Zarn::PlayerFriendInfo& info) override;
    /// The row's add button.
    void OnTapAddFriend();

    std::int32_t FriendStatu() const { return _privateFriendStatuProperty.Value; }
    void SetFriendStatu(std::int32_t value) { _privateFriendStatuProperty.SetValue(value); }

    /// The state after an application's reply: applied only when it went through or the profile
    /// lists it already.
    static std::int32_t StatusAfterApply(bool succeeded, bool listedAsApplied, bool listedAsFriend);

protected:
    Zarn::IntProperty _privateFriendStatuProperty;
};

/// A player of a recent battle, with his online state.
class RecentMatchItem : public AddFriendItem {
public:
    std::int32_t IsOnline() const { return _privateIsOnlineProperty.Value; }
    void SetIsOnline(std::int32_t value) { _privateIsOnlineProperty.SetValue(value); }
    bool OnlineVisible() const { return _privateOnlineVisibleProperty.Value; }
    void SetOnlineVisible(bool value) { _privateOnlineVisibleProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateIsOnlineProperty;
    Zarn::BoolProperty _privateOnlineVisibleProperty{true};
};

/// A received friend request, with accept and refuse.
class ApplyFriendItem : public FriendRowItem {
public:
    void OnTapAgree();
    void OnTapRefuse();

    bool Visible() const { return _privateVisibleProperty.Value; }
    void SetVisible(bool value) { _privateVisibleProperty.SetValue(value); }

private:
    Zarn::BoolProperty _privateVisibleProperty;
};

/// A blocked player, with the button that unblocks him after asking.
class BlackListItem : public FriendRowItem {
public:
    void OnTapMove();
};

/// A friend of the gold gift page: send today's gift, accept his.
class MyFriendItem : public FriendRowItem {
public:
    void SetUpItem(const Zarn::PlayerFriendInfo& info) override;
    void OnTapSend();
    void OnTapReceive();

    std::int32_t IsOnline() const { return _privateIsOnlineProperty.Value; }
    void SetIsOnline(std::int32_t value) { _privateIsOnlineProperty.SetValue(value); }
    bool CanSend() const { return _privateCanSendProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    bool HasGiftGold() const { return _privateHasGiftGoldProperty.Value; }
    /// A gift accepted today: shown as done.
    bool Received() const { return _privateReceivedProperty.Value; }
    /// The day's limit leaves room for this gift: its accept is offered as an action, not a refusal.
    bool UnderDailyLimit() const { return _privateUnderDailyLimitProperty.Value; }
    void SetUnderDailyLimit(bool value) { _privateUnderDailyLimitProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateIsOnlineProperty;
    Zarn::BoolProperty _privateCanSendProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::BoolProperty _privateHasGiftGoldProperty;
    Zarn::BoolProperty _privateReceivedProperty;
    Zarn::BoolProperty _privateUnderDailyLimitProperty{true};
};

/// A friend of the friend list beside the private chat.
class FriendChatItem : public FriendRowItem {
public:
    /// From the avatar's middle to just past the row's right edge: the row is 520 wide and its
    /// avatar's middle stands 60 from its left edge (FriendChatRow).
    static constexpr float kAvatarToRowEdge = 468.0f;

    void SetUpItem(const Zarn::PlayerFriendInfo& info) override;
    /// Opens the friend bubble beside the avatar.
    void OnTapAvatar();

    std::string PlayerAvatar() const { return _privatePlayerAvatarProperty.Value; }
    std::string PlayerName() const { return _privateUserAliasProperty.Value; }
    std::int32_t IsOnline() const { return _privateIsOnlineProperty.Value; }
    void SetIsOnline(std::int32_t value) { _privateIsOnlineProperty.SetValue(value); }
    bool IsSelect() const { return _privateIsSelectProperty.Value; }
    /// Selecting the friend also empties his unread badge.
    void SetIsSelect(bool value);
    bool Visible() const { return _privateVisibleProperty.Value; }
    void SetVisible(bool value) { _privateVisibleProperty.SetValue(value); }
    std::string HasUnreadMsg() const { return _privateHasUnreadMsgProperty.Value; }
    void SetHasUnreadMsg(std::string value) { _privateHasUnreadMsgProperty.SetValue(std::move(value)); }

    std::int32_t ConvId = 0;

private:
    Zarn::Property<std::string> _privatePlayerAvatarProperty;
    Zarn::IntProperty _privateIsOnlineProperty;
    Zarn::BoolProperty _privateIsSelectProperty;
    Zarn::BoolProperty _privateVisibleProperty;
    Zarn::Property<std::string> _privateHasUnreadMsgProperty;
};

/// The friend bubble beside a row of the friend pages, placed as the rows' layout puts it.
void CallFriendBubbleForRow(const FriendRowItem& row, engine::Vector2 posToRightEdge);

} // namespace ZarnGUI
