#pragma once

#include "game/social/friends/friend_items.h"
#include "game/social/page/social_chat.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The actions on a player of the friend pages: his information, his team, blocking him and, in
/// the friend list, ending the friendship after asking.
class FriendBubble : public AbstractBubble {
public:
    void OnTapInfo();
    void OnTapTeam();
    void OnTapBlackList();
    void OnTapRemove();

    std::string Alias() const { return _privateAliasProperty.Value; }
    bool HasTeam() const { return _privateHasTeamProperty.Value; }
    bool IsBlackList() const { return _privateIsBlackListProperty.Value; }
    bool CanRemove() const { return _privateCanRemoveProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateAliasProperty;
    Zarn::BoolProperty _privateHasTeamProperty;
    Zarn::BoolProperty _privateIsBlackListProperty;
    Zarn::BoolProperty _privateCanRemoveProperty;
    std::int32_t playerId = 0;
    std::int32_t teamId = 0;
    std::string fromPage;
};

/// The day's gold gifts between friends: every friend with his send and accept buttons, the gold
/// accepted today against the daily limit, and buttons that send to all and accept from all.
class PopPage_FriendGold : public AbstractPage {
public:
    void OnTapSend();
    void OnTapReceive();
    void InitPage();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string TodayReceive() const { return _privateTodayReceiveProperty.Value; }
    std::string ReceiveNum() const { return _privateReceiveNumProperty.Value; }
    Zarn::Collection<MyFriendItem>& ItemList() { return _privateItemList; }
    bool HasFriend() const { return _privateHasFriendProperty.Value; }
    /// Accept all would take some gold now: a gift waits and the day's limit is not reached.
    bool CanReceiveAll() const { return _privateCanReceiveAllProperty.Value; }

    /// The ids a "receive all" takes, in row order, up to the day's limit.
    static std::vector<std::int32_t> ReceivableIds(const std::vector<std::pair<std::int32_t, bool>>& rows,
                                                   std::int32_t acceptedToday);
    /// What an "accept all" that takes nothing says: the day's limit while gifts still wait, else
    /// that none waits.
    static const char* NothingToAcceptTip(const std::vector<std::pair<std::int32_t, bool>>& rows,
                                          std::int32_t acceptedToday);

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTodayReceiveProperty;
    Zarn::Property<std::string> _privateReceiveNumProperty;
    Zarn::Collection<MyFriendItem> _privateItemList;
    Zarn::BoolProperty _privateHasFriendProperty;
    Zarn::BoolProperty _privateCanReceiveAllProperty;
    double _nextRefresh = -1.0;
};

/// The rules of friends, daily gifts and the black list.
class PopPage_FriendTipsHelper : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<RuleTips>& AddFriendDes() { return _privateAddFriendDes; }
    Zarn::Collection<RuleTips>& DailyGiftSendDes() { return _privateDailyGiftSendDes; }
    Zarn::Collection<RuleTips>& BlacklistDes() { return _privateBlacklistDes; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<RuleTips> _privateAddFriendDes;
    Zarn::Collection<RuleTips> _privateDailyGiftSendDes;
    Zarn::Collection<RuleTips> _privateBlacklistDes;
};

/// The friend list, friends with unread messages and online ones first, beside the private chat
/// with the selected friend and the input that writes to him.
class Friend_MyFriend : public Social_Chat {
public:
    std::string FriendsNumber() const { return _privateFriendsNumberProperty.Value; }
    Zarn::Collection<FriendChatItem>& FriendList() { return _privateFriendList; }
    bool IsHaveFriend() const { return _privateIsHaveFriendProperty.Value; }
    /// Whether a friend is selected, so that the conversation shows.
    bool HasSelected() const { return _privateHasSelectedProperty.Value; }
    /// Whether the conversation shows a message; until then the chat says what to do.
    bool HasChat() const { return _privateHasChatProperty.Value; }
    /// The empty chat's text: pick a friend, or say hello to the one picked.
    std::string ChatEmptyText() const { return _privateChatEmptyTextProperty.Value; }

    engine::Ref<Zarn::ScrollRectRef> FriendRect;

    void RefreshFriendList();
    void DisplayFriendList(std::int32_t playerId);
    /// Removes the items past the first `count`: one item per friend.
    void DropRowsFrom(int count);
    void SelectFriend(std::shared_ptr<Zarn::ItemContext> item);
    void SortFriendList();
    /// Whether x goes after y.
    static bool Comparison(const Zarn::PlayerFriendInfo& x, const Zarn::PlayerFriendInfo& y);
    std::int32_t CommunicatWithNow(std::int32_t playerId) const;
    void AutoMove();
    void RefreshPerSec();
    void UpdateConvMsg(std::int32_t convId, bool isNewMsg);
    void UpdateFriendList();
    void ShowFriendHelp();
    void OnTapGoldBtn();

    /// The friend to show after the list changed: the current one while he is still a friend,
    /// else the first friend, else none (0).
    static std::int32_t KeptSelection(std::int32_t current, const std::vector<std::int32_t>& friends);
    /// An unread count as the badge shows it: "" selected or blocked, the digit, "9+" from ten.
    static std::string UnreadBadge(std::int32_t count, bool selectedOrBlocked);

    std::int32_t CurPlayerId() const { return curPlayerId; }
    std::int32_t ConvId() const { return mConvId; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;
    void OnFrame() override;
    void SendMsg(const std::string& text) override;
    void OnScrollRefresh() override;
    void UpdateRealyMsg(std::int32_t& index) override;

private:
    void Select(const std::shared_ptr<FriendChatItem>& item, bool rebuild);
    void ShowChatState(bool hasMessages);

    Zarn::Property<std::string> _privateFriendsNumberProperty;
    Zarn::Collection<FriendChatItem> _privateFriendList;
    Zarn::BoolProperty _privateIsHaveFriendProperty;
    Zarn::BoolProperty _privateHasSelectedProperty;
    Zarn::BoolProperty _privateHasChatProperty;
    Zarn::Property<std::string> _privateChatEmptyTextProperty;
    std::shared_ptr<FriendChatItem> mLastItem;
    std::int32_t curPlayerId = 0;
    std::int32_t jumpPlayerId = 0;
    std::int32_t mConvId = 0;
    double _autoMoveAt = -1.0;
    double _nextRefresh = -1.0;
    bool _listening = false;
};

} // namespace ZarnGUI
