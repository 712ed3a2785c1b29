/*
 * Drives the friend pages: a bubble of actions on one player, the daily gold gifts, the rules, and
 * the friend list with its private chat. What they show about friends comes from FriendSysProfile,
 * and changes go to the server through it; its broadcasts then make the open page redraw. Rows are
 * reused by position, so a redraw fills them from index 0 and drops the surplus. Friend_MyFriend
 * holds its selection in curPlayerId, mLastItem and mConvId, which must change together. The gold
 * page and the friend list also poll online states once a second from OnFrame, where a negative
 * time switches the timer off.
 */
#include "game/social/friends/friend_pages.h"

#include "engine/base/json.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/data/sort.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/groups/online_status_helper.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/chat_profile.h"
#include "game/social/chat/im_mgr.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/friends/friend_texts.h"
#include "game/social/page/social_page.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/team_info_mgr.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using Zarn::FriendSysProfile;
using Zarn::PlayerFriendInfo;

namespace {

// State 0 ranks as 4 so that it sorts behind states 1, 2 and 3, since Comparison puts the smaller
// number first.
std::int32_t OnlineOrder(std::int32_t playerId) {
    const std::int32_t state = Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(playerId);
    return state == 0 ? 4 : state;
}

using Zarn::Realtime::IMMgr;

// A friend without a conversation, or a call made while there is no message manager, counts as
// having nothing unread.
std::int32_t UnreadOf(std::int32_t convId) {
    return IMMgr::Exist() && convId != 0 ? IMMgr::Inst()->GetUnreadMsgCount(convId) : 0;
}

double LastTimeOf(std::int32_t convId) {
    if (!IMMgr::Exist() || convId == 0)
        return 0.0;
    return static_cast<double>(IMMgr::Inst()->GetLastMsgTime(convId).value_or(0));
}

} // namespace

// The friend bubble.

void FriendBubble::OnBringIn() {
    // The bubble base reads "direction" itself.
    playerId = Param.TryPopGet<std::int32_t>("playerId", 0);
    _privateAliasProperty.SetValue(FriendTexts::PlainName(Param.TryPopGet<std::string>("userAlias")));
    teamId = Param.TryPopGet<std::int32_t>("teamId", 0);
    fromPage.clear();
    // The team is offered only when it is another one: the flag stays off for a player with no
    // team (0) and for a member of the user's own team.
    _privateHasTeamProperty.SetValue(teamId != 0 && teamId != Zarn::UserProfile::Inst().TeamId());
    // Ending a friendship needs both a current friend and the active friend list page, so the same
    // bubble over another page does not offer it.
    _privateCanRemoveProperty.SetValue(FriendSysProfile::Inst()->IsFriend(playerId) &&
                                       PageMgr::IsPageActive("Friend_MyFriend"));
    AbstractBubble::OnBringIn();
}

void FriendBubble::OnTapInfo() {
    BubbleManager::Inst()->HideCurrentBubble();
    Zarn::PlayerProfilePool::ShowPlayerInfo(playerId, "PopPage_ChatInfo");
}

void FriendBubble::OnTapTeam() {
    if (teamId == 0)
        return;
    Zarn::TeamInfoMgr::Inst().ShowTeamInfo(teamId, "PopPage_ChatInfo");
}

void FriendBubble::OnTapBlackList() {
    FriendSysProfile::Inst()->AddToBlackList(playerId);
}

void FriendBubble::OnTapRemove() {
    // The answer comes later, when this bubble may already show another player, so the handler
    // gets copies of the alias and id instead of reading the members.
    const std::string alias = Alias();
    const std::int32_t id = playerId;
    DialogPage::Show("FriendBubbleRemove", Zarn::LanguageManager::GetValue("RemoveFriendMsg", alias), "", "Cancel", {},
                     "Okay", DialogPage::Handler([id, alias] {
                         FriendSysProfile::Inst()->DissolveFriend(
                             id, [alias] { FriendTexts::Tip("RemoveFriendTip1", {alias}); });
                     }),
                     true, true);
}

// The gold gifts.

void PopPage_FriendGold::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SendGold"));
    InitPage();
    Zarn::Messenger<>::AddListener("FriendMyListUpdate", {this, &PopPage_FriendGold::InitPage});
    _nextRefresh = engine::Time::RealTimeSinceStartup() + 1.0;
}

void PopPage_FriendGold::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    Zarn::Messenger<>::RemoveListener("FriendMyListUpdate", {this, &PopPage_FriendGold::InitPage});
    _nextRefresh = -1.0;
}

// Looks at the online states once a second while the page is open. OnDismiss sets _nextRefresh to
// -1, which ends the checks until the next OnBringIn.
void PopPage_FriendGold::OnFrame() {
    if (_nextRefresh < 0.0 || engine::Time::RealTimeSinceStartup() < _nextRefresh)
        return;
    _nextRefresh = engine::Time::RealTimeSinceStartup() + 1.0;
    if (Zarn::Realtime::OnlineStatusHelper::HasAnyOnlineStatusChanged(_privateItemList.Items()))
        InitPage();
}

// Runs on opening, on "FriendMyListUpdate" and after a change of online state, so it must be able
// to repeat. The rows come before the totals, because whether anything can be accepted is worked
// out from the rows themselves.
void PopPage_FriendGold::InitPage() {
    const auto profile = FriendSysProfile::Inst();
    const auto& friends = profile->GetFriendList();
    _privateHasFriendProperty.SetValue(!friends.empty());
    int index = 0;
    for (const auto& info : friends) {
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetUpItem(*info);
        row->SetIsSingular(index % 2 == 0);
        ++index;
    }
    // index now equals the number of friends. Rows left from a longer list have to go before the
    // loops below, or a former friend's gift would still be counted.
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
    std::vector<std::pair<std::int32_t, bool>> rows;
    for (const auto& row : _privateItemList.Items())
        rows.emplace_back(row->PlayerId, row->CanReceive());
    _privateCanReceiveAllProperty.SetValue(!ReceivableIds(rows, profile->GetAcceptGoldNum()).empty());
    const bool underLimit = profile->GetAcceptGoldNum() < FriendSysProfile::MaxAcceptNum;
    for (const auto& row : _privateItemList.Items())
        row->SetUnderDailyLimit(underLimit);
    _privateTodayReceiveProperty.SetValue(Zarn::LanguageManager::GetValue("TodayReceived") +
                                          Zarn::LanguageManager::GetValue(":"));
    // Both sides are amounts of gold, not numbers of gifts. If a gift were 20 gold and the limit
    // 10 gifts, three accepted gifts would give 60 against 200.
    _privateReceiveNumProperty.SetValue(
        Zarn::NumberText::Ratio(FriendSysProfile::AcceptOnceGoldAmount * profile->GetAcceptGoldNum(),
                                FriendSysProfile::AcceptOnceGoldAmount * FriendSysProfile::MaxAcceptNum));
}

void PopPage_FriendGold::OnTapSend() {
    std::vector<std::int32_t> ids;
    for (const auto& row : _privateItemList.Items())
        if (row->CanSend())
            ids.push_back(row->PlayerId);
    if (ids.empty()) {
        FriendTexts::Tip("NoFriendToSend");
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        FriendSysProfile::Inst()->GiveGoldToFriendBatch(ids),
        [](const Zarn::JsonRPCResult&) { FriendTexts::Tip("GoldSentSuccessfully"); });
}

// Takes waiting gifts in row order until the day's count reaches the limit. With one place left
// and the rows 4 (waiting), 5 (none) and 6 (waiting), id 4 fills the place and the loop stops,
// giving {4}. At or over the limit the result is empty.
std::vector<std::int32_t> PopPage_FriendGold::ReceivableIds(const std::vector<std::pair<std::int32_t, bool>>& rows,
                                                            std::int32_t acceptedToday) {
    std::vector<std::int32_t> ids;
    std::int32_t accepted = acceptedToday;
    for (const auto& [id, canReceive] : rows) {
        if (accepted >= FriendSysProfile::MaxAcceptNum)
            break;
        if (canReceive) {
            ids.push_back(id);
            ++accepted;
        }
    }
    return ids;
}

// Explains an empty ReceivableIds result. If the limit is used up but no gift waits either, the
// answer is still "NoGoldToReceive", as the limit then holds nothing back.
const char* PopPage_FriendGold::NothingToAcceptTip(const std::vector<std::pair<std::int32_t, bool>>& rows,
                                                   std::int32_t acceptedToday) {
    const bool waiting = std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.second; });
    return waiting && acceptedToday >= FriendSysProfile::MaxAcceptNum ? "DailyGoldLimitReached" : "NoGoldToReceive";
}

void PopPage_FriendGold::OnTapReceive() {
    std::vector<std::pair<std::int32_t, bool>> rows;
    for (const auto& row : _privateItemList.Items())
        rows.emplace_back(row->PlayerId, row->CanReceive());
    const std::int32_t accepted = FriendSysProfile::Inst()->GetAcceptGoldNum();
    // These ids already fit under the limit, so the cap in AcceptGoldFromFriendBatch does not
    // shorten them again.
    const auto ids = ReceivableIds(rows, accepted);
    if (ids.empty()) {
        FriendTexts::Tip(NothingToAcceptTip(rows, accepted));
        return;
    }
    FriendSysProfile::Inst()->AcceptGoldFromFriendBatch(ids);
}

// The rules.

void PopPage_FriendTipsHelper::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("FriendIntroTitle"));
    RuleTipsFactory::InitRules(_privateAddFriendDes, "AddFriendRuleMsg");
    RuleTipsFactory::InitRules(_privateDailyGiftSendDes, "DailyGiftSendRuleMsg");
    RuleTipsFactory::InitRules(_privateBlacklistDes, "BlacklistRuleMsg");
}

// The friend list and the private chat.

void Friend_MyFriend::OnCreate() {
    Social_Chat::OnCreate();
    // This handler lives as long as the page object and is removed in OnObjectDestroyed, while the
    // messenger listeners come and go with OnBringIn and OnDismiss.
    _privateFriendList.OnItemSelect.Add({this, &Friend_MyFriend::SelectFriend});
}

void Friend_MyFriend::OnObjectDestroyed() {
    _privateFriendList.OnItemSelect.Remove({this, &Friend_MyFriend::SelectFriend});
    Social_Chat::OnObjectDestroyed();
}

void Friend_MyFriend::OnBringIn() {
    Social_Chat::OnBringIn();
    // _listening keeps a second OnBringIn, with no OnDismiss between, from adding the same
    // listeners again.
    if (!_listening) {
        Zarn::Messenger<>::AddListener("UpdateFriendMsg", {this, &Friend_MyFriend::UpdateFriendList});
        Zarn::Messenger<std::int32_t, bool>::AddListener("UpdateConvMsg", {this, &Friend_MyFriend::UpdateConvMsg});
        Zarn::Messenger<>::AddListener("FriendMyListUpdate", {this, &Friend_MyFriend::RefreshFriendList});
        _listening = true;
    }
    jumpPlayerId = Param.TryGet<std::int32_t>("id", 0);
    // An "id" parameter opens the page on that friend. Without one, the last selected friend
    // returns only while SocialPage::StopMove is set; otherwise curPlayerId is 0 and the first row
    // is taken.
    if (Param.ContainsKey("id"))
        curPlayerId = Param.TryGet<std::int32_t>("id", 0);
    else
        curPlayerId = mLastItem != nullptr && SocialPage::StopMove ? mLastItem->PlayerId : 0;
    RefreshFriendList();
    OneClickDirect();
    if (FriendRect.Get() != nullptr && !SocialPage::StopMove) {
        FriendRect->SetVerticalNormalizedPosition(1.0f);
        SocialPage::StopMove = true;
    }
}

void Friend_MyFriend::OnFinishBringIn() {
    Social_Chat::OnFinishBringIn();
    // The scroll to the selected row waits half a second. OnFrame carries it out once and sets the
    // time back to -1.
    _autoMoveAt = engine::Time::RealTimeSinceStartup() + 0.5;
    RefreshPerSec();
}

void Friend_MyFriend::OnDismiss(bool destroyed) {
    Social_Chat::OnDismiss(destroyed);
    _autoMoveAt = -1.0;
    _nextRefresh = -1.0;
    // An "id" left in Param would select that friend again at the next opening.
    Param.Clear();
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("UpdateFriendMsg", {this, &Friend_MyFriend::UpdateFriendList});
        Zarn::Messenger<std::int32_t, bool>::RemoveListener("UpdateConvMsg", {this, &Friend_MyFriend::UpdateConvMsg});
        Zarn::Messenger<>::RemoveListener("FriendMyListUpdate", {this, &Friend_MyFriend::RefreshFriendList});
        _listening = false;
    }
}

void Friend_MyFriend::OnFrame() {
    Social_Chat::OnFrame();
    const double now = engine::Time::RealTimeSinceStartup();
    if (_autoMoveAt >= 0.0 && now >= _autoMoveAt) {
        _autoMoveAt = -1.0;
        AutoMove();
    }
    if (_nextRefresh >= 0.0 && now >= _nextRefresh)
        RefreshPerSec();
}

// True means that x belongs after y, the reverse of a std::sort predicate. The keys are unread
// messages, online rank, latest message and smaller id, in that order. If only y has unread
// messages, unreadY is true and x goes after him. The id settles remaining ties, so equal friends
// do not swap places between refreshes.
bool Friend_MyFriend::Comparison(const PlayerFriendInfo& x, const PlayerFriendInfo& y) {
    const bool unreadX = UnreadOf(x.convId) > 0;
    const bool unreadY = UnreadOf(y.convId) > 0;
    if (unreadX != unreadY)
        return unreadY;
    const std::int32_t stateX = OnlineOrder(x.id);
    const std::int32_t stateY = OnlineOrder(y.id);
    if (stateX != stateY)
        return stateX > stateY;
    const double timeX = LastTimeOf(x.convId);
    const double timeY = LastTimeOf(y.convId);
    if (timeX != timeY)
        return timeX < timeY;
    return x.id > y.id;
}

// Reorders the profile's own list in place. DisplayFriendList and RefreshPerSec rely on that when
// they fetch the list again and match rows to friends by position.
void Friend_MyFriend::SortFriendList() {
    auto& friends = FriendSysProfile::Inst()->GetFriendList();
    Zarn::Sort::QuikSort(friends, [](const std::shared_ptr<PlayerFriendInfo>& x,
                                     const std::shared_ptr<PlayerFriendInfo>& y) { return Comparison(*x, *y); });
}

// With friends {3, 5}, a current 5 stays 5, while 7 or 0 becomes 3. An empty list gives 0.
std::int32_t Friend_MyFriend::KeptSelection(std::int32_t current, const std::vector<std::int32_t>& friends) {
    if (current != 0 && std::find(friends.begin(), friends.end(), current) != friends.end())
        return current;
    return friends.empty() ? 0 : friends.front();
}

void Friend_MyFriend::RefreshFriendList() {
    SortFriendList();
    auto& friends = FriendSysProfile::Inst()->GetFriendList();
    const std::int32_t count = static_cast<std::int32_t>(friends.size());
    _privateFriendsNumberProperty.SetValue(
        Zarn::LanguageManager::GetValue("FriendsNumber", Zarn::LocalizeUtils::FormatStringHighlight(count, "white"),
                                        Zarn::CfgDataCollection::GetMiscCfgData()->MaxFriendCount()));
    _privateIsHaveFriendProperty.SetValue(count > 0);
    if (jumpPlayerId != 0 && count > 0) {
        // Moves the wanted friend to the front and leaves the others in order: {a, b, c, d} with c
        // wanted becomes {c, a, b, d}. This has to follow the sort, which would undo it.
        const auto found =
            std::find_if(friends.begin(), friends.end(), [this](const auto& info) { return info->id == jumpPlayerId; });
        if (found != friends.end())
            std::rotate(friends.begin(), found, found + 1);
    }
    // A friend who is gone leaves the selection to the first friend, or to none: what is typed
    // must go to the conversation that is shown.
    if (curPlayerId != 0 || mLastItem != nullptr) {
        std::vector<std::int32_t> ids;
        for (const auto& info : friends)
            ids.push_back(info->id);
        const std::int32_t kept = KeptSelection(curPlayerId, ids);
        if (kept != curPlayerId) {
            curPlayerId = kept;
            // A new friend needs nothing more here, since DisplayFriendList selects his row and
            // rebuilds the chat. With no friends left there is no row to do that, so the old
            // selection is cleared by hand.
            if (kept == 0) {
                if (mLastItem != nullptr)
                    mLastItem->SetIsSelect(false);
                // This must be null before ShowChatState, which chooses the empty chat's text by
                // it.
                mLastItem = nullptr;
                mConvId = 0;
                _privateHasSelectedProperty.SetValue(false);
                ShowChatState(false);
            }
        }
    }
    DisplayFriendList(curPlayerId);
}

// Binds one row to each friend and selects the row of playerId, or the first row for 0. The id is
// passed by value, so Select may change curPlayerId without affecting the rest of the loop.
void Friend_MyFriend::DisplayFriendList(std::int32_t playerId) {
    const auto& friends = FriendSysProfile::Inst()->GetFriendList();
    int index = 0;
    for (const auto& info : friends) {
        if (info == nullptr)
            continue;
        const auto item = Zarn::UIBindingHelper::GetItem(index, _privateFriendList);
        item->SetUpItem(*info);
        item->SetIsSingular(index % 2 == 0);
        item->SetIsOnline(Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(info->id));
        if ((playerId == 0 && index == 0) || item->PlayerId == playerId)
            Select(item, true);
        ++index;
    }
    DropRowsFrom(index);
}

void Friend_MyFriend::DropRowsFrom(int count) {
    // The list's pool shows every item of the collection, so a friend who left takes his item along.
    while (_privateFriendList.Count() > count)
        _privateFriendList.Remove(_privateFriendList.Count() - 1);
}

// Sets player, conversation and row together, and does so before UpdateMsg, because messages are
// read through mLastItem and sent to mConvId. rebuild is false when the selection only moved to
// another row and the conversation is still the same.
void Friend_MyFriend::Select(const std::shared_ptr<FriendChatItem>& item, bool rebuild) {
    curPlayerId = item->PlayerId;
    mConvId = item->ConvId;
    if (mLastItem != nullptr && mLastItem != item)
        mLastItem->SetIsSelect(false);
    item->SetIsSelect(true);
    mLastItem = item;
    _privateHasSelectedProperty.SetValue(true);
    if (rebuild)
        UpdateMsg();
}

// The page keeps its own selection, so the collection's is cleared after each tap. A null or
// foreign item fails the cast and changes nothing.
void Friend_MyFriend::SelectFriend(std::shared_ptr<Zarn::ItemContext> item) {
    if (const auto chosen = std::dynamic_pointer_cast<FriendChatItem>(item)) {
        Select(chosen, true);
        _privateFriendList.Select(nullptr);
    }
}

// An id without a row gives 0, the same as the first row. AutoMove thereby falls back on the first
// friend.
std::int32_t Friend_MyFriend::CommunicatWithNow(std::int32_t playerId) const {
    const auto& items = _privateFriendList.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->PlayerId == playerId)
            return static_cast<std::int32_t>(i);
    return 0;
}

void Friend_MyFriend::AutoMove() {
    const std::int32_t count = FriendSysProfile::Inst()->GetFriendsCount();
    if (count == 0)
        return;
    const std::int32_t index = CommunicatWithNow(curPlayerId);
    if (const auto item = _privateFriendList.GetItem(index))
        Select(item, true);
    // Position 1 is the top of the list and 0 the bottom: index 2 among 8 friends gives 1 - 2/8 =
    // 0.75.
    if (FriendRect.Get() != nullptr)
        FriendRect->SetVerticalNormalizedPosition(1.0f - static_cast<float>(index) / static_cast<float>(count));
}

std::string Friend_MyFriend::UnreadBadge(std::int32_t count, bool selectedOrBlocked) {
    if (selectedOrBlocked)
        return "";
    // A count of 12 gives "9+", 3 gives "3", and both zero and a negative count give "0".
    return count >= 10 ? "9+" : std::to_string(std::max(0, count));
}

void Friend_MyFriend::RefreshPerSec() {
    // The next time is set before the early returns, so the checks go on while there are no
    // friends or nothing has changed.
    _nextRefresh = engine::Time::RealTimeSinceStartup() + 1.0;
    const auto profile = FriendSysProfile::Inst();
    if (profile->GetFriendsCount() == 0)
        return;
    bool changed = false;
    for (const auto& item : _privateFriendList.Items()) {
        const std::int32_t state = Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(item->PlayerId);
        if (state != item->IsOnline()) {
            item->SetIsOnline(state);
            changed = true;
        }
        // Badges are renewed on each pass, even without a change of state, because UpdateConvMsg
        // reacts only to the selected conversation.
        item->SetHasUnreadMsg(
            UnreadBadge(UnreadOf(item->ConvId), item->IsSelect() || profile->IsInBlackList(item->PlayerId)));
    }
    if (!changed)
        return;
    // A changed state can change the order, and the selected friend may land in another row. So
    // the rows are bound again, their marks cleared and the selection made anew.
    SortFriendList();
    const auto& friends = profile->GetFriendList();
    int index = 0;
    for (const auto& info : friends) {
        const auto item = Zarn::UIBindingHelper::GetItem(index, _privateFriendList);
        item->SetUpItem(*info);
        item->SetIsOnline(Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(info->id));
        item->SetIsSelect(false);
        // With a friend selected, only the mark moves, as his chat is already shown. With none,
        // the first friend is taken and his chat is built.
        if ((curPlayerId == 0 && index == 0) || (curPlayerId != 0 && item->PlayerId == curPlayerId))
            Select(item, curPlayerId == 0);
        ++index;
    }
    DropRowsFrom(index);
}

void Friend_MyFriend::UpdateConvMsg(std::int32_t convId, bool isNewMsg) {
    (void)isNewMsg;
    // Only the conversation on screen is rebuilt, and only if it belongs to a current friend.
    const auto& convs = FriendSysProfile::Inst()->FriendConvIds();
    if (mLastItem != nullptr && convId == mLastItem->ConvId &&
        std::find(convs.begin(), convs.end(), convId) != convs.end())
        UpdateMsg();
}

// Answers "UpdateFriendMsg", which AddToBlackList raises: the rebuilt chat leaves out blocked
// senders.
void Friend_MyFriend::UpdateFriendList() {
    UpdateMsg();
    RefreshFriendList();
}

void Friend_MyFriend::ShowFriendHelp() {
    PageMgr::ShowPopPage("PopPage_FriendTipsHelper");
}

void Friend_MyFriend::OnTapGoldBtn() {
    PageMgr::ShowPopPage("PopPage_FriendGold");
}

void Friend_MyFriend::ShowChatState(bool hasMessages) {
    _privateHasChatProperty.SetValue(hasMessages);
    _privateChatEmptyTextProperty.SetValue(
        mLastItem == nullptr ? Zarn::LanguageManager::GetValue("FriendChatPick")
                             : Zarn::LanguageManager::GetValue("FriendChatStart", mLastItem->PlayerName()));
}

// index is the position of the next chat item and is moved on for the caller. If it ends where it
// began, no message was listed and the empty text stays.
void Friend_MyFriend::UpdateRealyMsg(std::int32_t& index) {
    const std::int32_t first = index;
    // Set first, so that the early return below also leaves the right empty state.
    ShowChatState(false);
    if (mLastItem == nullptr || !IMMgr::Exist())
        return;
    const auto friends = FriendSysProfile::Inst();
    if (const auto* messages = IMMgr::Inst()->GetMsgs(mLastItem->ConvId)) {
        for (const auto& message : *messages) {
            const auto& body = message.MsgDict();
            // A body that is no object is not listed.
            if (body == nullptr)
                continue;
            using Reads = Zarn::Realtime::ChatMessageExtensions;
            if (friends->IsInBlackList(Reads::ReadOrDefault<std::int32_t>(*body, "SenderId", 0)))
                continue;
            const std::string text = Reads::ReadOrDefault(*body, "TextContent", "");
            FakeChatItemMgr->AddFakeItem(index, MeasuredHeight("Friend" + text, text), body);
            ++index;
        }
    }
    ShowChatState(index > first);
    // Messages count as read only if this page is active while the chat is built.
    if (mConvId != 0 && PageMgr::IsPageActive("Friend_MyFriend"))
        IMMgr::Inst()->ReadConv(mConvId);
}

void Friend_MyFriend::OnScrollRefresh() {
    if (mLastItem == nullptr || !IMMgr::Exist())
        return;
    const auto* messages = IMMgr::Inst()->GetMsgs(mLastItem->ConvId);
    if (messages == nullptr || messages->empty())
        return;
    // If the first loaded message already has the conversation's smallest id, nothing older is
    // left and no load starts.
    const std::int64_t first = messages->front().id;
    if (first != IMMgr::Inst()->GetMinMsgId(mLastItem->ConvId))
        IMMgr::Inst()->LoadLocalMsg(mLastItem->ConvId, first);
}

void Friend_MyFriend::SendMsg(const std::string& text) {
    if (FriendSysProfile::Inst()->GetFriendsCount() == 0)
        return;
    // A banned player hears how long his ban still runs, from the profile itself.
    if (Zarn::ProfileMgr::Get<Zarn::ChatProfile>()->Forbiddened())
        return;
    if (!Zarn::GameFuncMgr::IsFriendOpen()) {
        FriendTexts::Tip("好友没有解锁");
        return;
    }
    // The conversation changes only when the message comes back through the channel.
    const std::string body =
        engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(Zarn::MessageUtils::GetChatMsg(text))));
    Zarn::Client::BlockedRequest("ChatLogic:SendFriendMsg", {engine::Value(body), engine::Value(mConvId)})
        .Then([](const engine::Task<Zarn::JsonRPCResult>&) {});
}

} // namespace ZarnGUI
