/*
 * Holds the player's friends, applications, black list, match, recommendation and search lists and
 * gold gifts, and sends the requests that change them. Requests do not edit these lists:
 * LoadProfile takes the new contents from a reply and broadcasts an event for each, on which pages
 * redraw. Success callbacks therefore count on the reply having been loaded when they run. The ids
 * of applications already seen are the exception, being kept in the local user profile:
 * NewFriendApplyCnt gathers the unseen ones and ReadNewFriendApply adds them to the saved list.
 */
#include "game/social/friends/friend_sys_profile.h"

#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/core/data/sort.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/social/friends/friend_texts.h"
#include "game/ui/pages/tips_mgr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"

#include <algorithm>

namespace Zarn {
namespace {

void Tip(const std::string& key, const std::vector<std::string>& args = {}) {
    if (args.empty())
        ZarnGUI::TipsMgr::Inst()->Create(key, engine::Color::Clear());
    else
        ZarnGUI::TipsMgr::Inst()->Create(key, engine::Color::Clear(), args);
}

// A reply can arrive while no page that cares is open, so an event without a listener has to be
// allowed.
void Broadcast(const char* event) {
    Messenger<>::Broadcast(event, MessengerMode::DontRequireListener);
}

engine::Value IdArray(const std::vector<std::int32_t>& ids) {
    auto list = std::make_shared<engine::ValueList>();
    for (std::int32_t id : ids)
        list->Add(engine::Value(static_cast<std::int64_t>(id)));
    return engine::Value(list);
}

std::int32_t MaxFriendCount() {
    return CfgDataCollection::GetMiscCfgData()->MaxFriendCount();
}

/// A name's length as the players count it: in UTF-16 units, not bytes.
std::size_t NameLength(const std::string& text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. A lead byte from 0xF0
        // starts a four-byte character, which takes two UTF-16 units. So "aé😀" is 7 bytes but
        // counts 1 + 1 + 2 = 4.
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

PlayerFriendInfo PlayerFriendInfo::FromReply(const engine::ValueDict& entry) {
    PlayerFriendInfo info;
    info.id = DataUtil::TryGetInt(entry, "id");
    info.UserAlias = DataUtil::TryGetString(entry, "UserAlias");
    info.Avatar = DataUtil::TryGetString(entry, "UserAvatar");
    info.TeamName = DataUtil::TryGetString(entry, "TeamName");
    info.Exp = DataUtil::TryGetInt(entry, "Exp");
    info.Medal = DataUtil::TryGetInt(entry, "VSPoint");
    info.TeamId = DataUtil::TryGetInt(entry, "TeamId");
    info.TeamAvatar = DataUtil::TryGetString(entry, "TeamAvatar");
    info.timestamp = DataUtil::TryGetInt(entry, "#tm");
    info.commonFriendCount = DataUtil::TryGetInt(entry, "#c");
    info.convId = DataUtil::TryGetInt(entry, "#cid");
    info.lastLoginTime = DataUtil::TryGetDouble(entry, "#lt");
    info.vipTime = DataUtil::TryGetDouble(entry, "Vip");
    info.hasSMPrivilege = DataUtil::TryGetInt(entry, "SMT") == 1;
    return info;
}

// vipTime is the moment the privilege ends, measured by the server's clock. At that very moment it
// is already over, and without a TimeManager the answer is false.
bool PlayerFriendInfo::IsVip() const {
    return TimeManager::Exist() && vipTime > TimeManager::Inst()->ServerTimestamp();
}

std::shared_ptr<FriendSysProfile> FriendSysProfile::Inst() {
    return ProfileMgr::Get<FriendSysProfile>();
}

// The old entries go first, so a value that is no list leaves the list empty, and an item that is
// no dictionary is skipped. Each load makes new objects: a pointer taken earlier keeps the old
// data and must be fetched again.
void FriendSysProfile::LoadList(const engine::Value& value, FriendList& list) {
    list.clear();
    const auto items = value.AsList();
    if (items == nullptr)
        return;
    for (const engine::Value& item : *items)
        if (const auto entry = item.AsDict())
            list.push_back(std::make_shared<PlayerFriendInfo>(PlayerFriendInfo::FromReply(*entry)));
}

// Reads a dictionary from player id to gift state. A bad key or state throws, and LoadProfile
// catches that, logs it and reads no further keys of the same reply.
void FriendSysProfile::LoadGifts(const engine::Value& value, std::map<std::int32_t, std::int32_t>& gifts) {
    gifts.clear();
    const auto dict = value.AsDict();
    if (dict == nullptr)
        return;
    for (const auto& entry : *dict) {
        std::size_t used = 0;
        const std::int32_t id = std::stoi(entry.key, &used);
        // std::stoi stops at the first character that does not fit, so "12a" would pass as 12.
        // Here used is 2 and the key's length 3, so the key is refused.
        if (used != entry.key.size())
            throw std::invalid_argument("a gift key is no player id: " + entry.key);
        if (!entry.value.IsNumber())
            throw std::invalid_argument("a gift state is no number");
        gifts[id] = static_cast<std::int32_t>(entry.value.ToInt64());
    }
}

// A key missing from the reply leaves its list untouched, so a reply may carry only some of them.
// Each list is complete before its event goes out, since listeners read it at once.
void FriendSysProfile::LoadProfile(const JsonRPCResult& reply) {
    // The seen ids are loaded once, and not before the user's id is known.
    if (!inited && UserProfile::Inst().id() != 0)
        LoadSeenList();
    try {
        if (const engine::Value* value = reply.TryGetValue("#friendList")) {
            LoadList(*value, friendList);
            // Rebuilt before the broadcast, so that Friend_MyFriend finds the friends and their
            // conversations in step. Friends with no conversation (0) are left out.
            friendConvIds.clear();
            for (const auto& info : friendList)
                if (info->convId != 0)
                    friendConvIds.push_back(info->convId);
            Broadcast("FriendMyListUpdate");
        }
        const std::pair<const char*, std::pair<FriendList*, const char*>> lists[] = {
            {"#myApplyList", {&myApplyList, "FriendMyApplyListUpdate"}},
            {"#othersApplyList", {&othersApplyList, "FriendOthersApplyListUpdate"}},
            {"#blackList", {&blackList, "FriendBlackUpdate"}},
            {"#recentMatchList", {&recentMatchList, "FriendMatchUpdate"}},
        };
        for (const auto& [key, target] : lists) {
            if (const engine::Value* value = reply.TryGetValue(key)) {
                LoadList(*value, *target.first);
                Broadcast(target.second);
            }
        }
        if (const engine::Value* value = reply.TryGetValue("#friendOpError")) {
            const std::string text = value->ToString();
            engine::Log::Warning("服务端返回了好友操作错误码 => " + text);
            // A code that is no number is only logged. The inner catch keeps the error from the
            // outer one, so the keys below are still read.
            try {
                std::size_t used = 0;
                const std::int32_t code = std::stoi(text, &used);
                if (used == text.size() && code == OpErrorCode_MaxFriendCnt)
                    Tip("YourFriendsListAlreadyFull");
                else if (used == text.size() && code == OpErrorCode_OtherMaxFriendCnt)
                    Tip("OtherFriendsListAlreadyFull");
            } catch (const std::logic_error&) {
            }
        }
        if (const engine::Value* value = reply.TryGetValue("#recommendFriends")) {
            LoadList(*value, recommendList);
            Broadcast("FriendRecommendUpdate");
        }
        if (const engine::Value* value = reply.TryGetValue("#searchFriends")) {
            LoadList(*value, searchResultList);
            Broadcast("FriendSearchResultUpdate");
        }
        // Gift states load after the friend list, whose broadcast has then already drawn the old
        // states. The event is raised again so that the pages show the new ones.
        if (const engine::Value* value = reply.TryGetValue("#giveGold")) {
            LoadGifts(*value, giveGoldDic);
            Broadcast("FriendMyListUpdate");
        }
        if (const engine::Value* value = reply.TryGetValue("#acceptGold")) {
            LoadGifts(*value, acceptGoldDic);
            Broadcast("FriendMyListUpdate");
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("好友系统数据导入错误!") + " " + error.what());
    }
}

void FriendSysProfile::LoadSeenList() {
    friendsApplyList = ProfileMgr::LocalUserProfile()->LoadIntList(kFriendApplyKey);
    inited = true;
}

void FriendSysProfile::SaveSeenList() {
    ProfileMgr::LocalUserProfile()->SaveList(kFriendApplyKey, friendsApplyList);
}

// Requests.

void FriendSysProfile::ApplyForFriend(std::int32_t otherPlayerId, std::function<void(bool)> done) {
    // Each local refusal ends here, so the caller's done hears false before this method returns.
    // It holds done by reference and must not be kept beyond the call.
    const auto refused = [&done] {
        if (done)
            done(false);
    };
    if (!GameFuncMgr::IsFriendOpen()) {
        Tip("FriendLockedTip", {std::to_string(GameFuncMgr::UnlockFriendLimit())});
        return refused();
    }
    if (IsFriend(otherPlayerId))
        return refused();
    if (IsMeApplyFriend(otherPlayerId)) {
        Tip("ApplicationAlreadySent");
        return refused();
    }
    if (GetFriendsCount() >= MaxFriendCount()) {
        Tip("YourFriendsListAlreadyFull");
        return refused();
    }
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest("FriendLogic:ApplyForFriend", {engine::Value(static_cast<std::int64_t>(otherPlayerId))}),
        [done, otherPlayerId](const JsonRPCResult& reply) {
            // A server pilot, or one who had asked first, is a friend at once: say so, not "sent".
            if (reply.Success()) {
                // Looks the player up in the friend list as the reply left it, so the reply has to
                // be loaded before this callback runs.
                if (const auto befriended = Inst()->GetFriendInfo(otherPlayerId))
                    Tip("BeFriendTip1", {ZarnGUI::FriendTexts::PlainName(befriended->UserAlias)});
                else
                    Tip("ApplicationAlreadySent");
            }
            if (done)
                done(reply.Success());
        });
}

// The ids travel as one JSON text, unlike in the gold batches, which pass the list value itself.
engine::Task<JsonRPCResult> FriendSysProfile::ApplyForFriendBatch(const std::vector<std::int32_t>& ids) {
    return Client::BlockedRequest("FriendLogic:ApplyForFriendBatch",
                                  {engine::Value(engine::Json::Write(IdArray(ids)))});
}

void FriendSysProfile::HandleFriendApply(std::int32_t otherPlayerId, std::int32_t op, const std::string& userAlias) {
    // Only op 1 can add a friend, so only it is held to the friend limit, and the seen mark stays
    // until the reply confirms him. Any other op drops the mark at once.
    if (op == 1) {
        if (GetFriendsCount() >= MaxFriendCount()) {
            Tip("YourFriendsListAlreadyFull");
            return;
        }
    } else {
        RemoveForReadApply(otherPlayerId);
    }
    auto self = Inst();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest(
            "FriendLogic:HandleFriendApply",
            {engine::Value(static_cast<std::int64_t>(otherPlayerId)), engine::Value(static_cast<std::int64_t>(op))}),
        [self, otherPlayerId, userAlias](const JsonRPCResult&) {
            // After an op other than 1 the player is normally no friend, and the method ends here
            // without a tip.
            if (self->GetFriendInfo(otherPlayerId) == nullptr)
                return;
            self->RemoveForReadApply(otherPlayerId);
            Tip("BeFriendTip1", {userAlias});
        });
}

void FriendSysProfile::DissolveFriend(std::int32_t friendId, Action onSuccess) {
    // For someone who is no friend nothing is sent, and onSuccess is not called.
    if (!IsFriend(friendId))
        return;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("FriendLogic:DissolveFriend", {engine::Value(static_cast<std::int64_t>(friendId))}),
        [onSuccess](const JsonRPCResult&) {
            if (onSuccess)
                onSuccess();
        });
}

void FriendSysProfile::AddToBlackList(std::int32_t playerId) {
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("FriendLogic:AddToBlackList", {engine::Value(static_cast<std::int64_t>(playerId))}),
        [](const JsonRPCResult&) {
            Tip("AddBlacklistSuc");
            Messenger<bool>::Broadcast("UpdateWorldMsg", false, MessengerMode::DontRequireListener);
            // Friend_MyFriend rebuilds its chat on this event and filters by the black list, so
            // the event has to follow the reply that brings the new list.
            Broadcast("UpdateFriendMsg");
        });
}

// The caller gets the task and deals with the outcome; unlike in AddToBlackList, no tip or event
// is raised here.
engine::Task<JsonRPCResult> FriendSysProfile::RemoveFromBlackList(std::int32_t playerId) {
    return Client::BlockedRequest("FriendLogic:RemoveFromBlackList",
                                  {engine::Value(static_cast<std::int64_t>(playerId))});
}

void FriendSysProfile::RequestRecommend() {
    // The reply's list is loaded by the reply processing, which raises "FriendRecommendUpdate".
    AsyncRPCExtensions::OnRequestSuccess(AsyncJsonRPC::Request("FriendLogic:GetRecommendFriends"),
                                         [](const JsonRPCResult&) {});
}

void FriendSysProfile::RequestSearch(const std::string& searchCond) {
    AsyncRPCExtensions::OnRequestSuccess(
        AsyncJsonRPC::Request("FriendLogic:SearchFriends", {engine::Value(searchCond)}), [](const JsonRPCResult&) {});
}

void FriendSysProfile::RequestRecentMatchList() {
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("FriendLogic:GetRecentMatchList"),
                                         [](const JsonRPCResult&) {});
}

void FriendSysProfile::RequestUpdateFriendSys(std::int32_t updateFlag) {
    AsyncRPCExtensions::OnRequestSuccess(AsyncJsonRPC::Request("FriendLogic:RequestUpdateFriendSys",
                                                               {engine::Value(static_cast<std::int64_t>(updateFlag))}),
                                         [](const JsonRPCResult&) { Broadcast("FriendAddListUpdate"); });
}

void FriendSysProfile::TryFirstRequestRecommend() {
    if (triedFirstRequestRecommend)
        return;
    // Set before the request goes out, so a second call while it is still running sends nothing. A
    // failed request is not repeated from here either; RequestRecommend can still be called
    // directly.
    triedFirstRequestRecommend = true;
    RequestRecommend();
}

void FriendSysProfile::TryFirstRequestRecentMatchList() {
    if (triedFirstRequestRecentMatchList)
        return;
    triedFirstRequestRecentMatchList = true;
    RequestRecentMatchList();
}

engine::Task<JsonRPCResult> FriendSysProfile::GiveGoldToFriend(std::int32_t playerId) {
    return Client::BlockedRequest("FriendLogic:GiveGoldToFriend", {engine::Value(static_cast<std::int64_t>(playerId))});
}

engine::Task<JsonRPCResult> FriendSysProfile::GiveGoldToFriendBatch(const std::vector<std::int32_t>& ids) {
    return Client::BlockedRequest("FriendLogic:GiveGoldToFriendBatch", {IdArray(ids)});
}

// At the day's limit the player only sees a tip: nothing is sent and onSuccess is not called. The
// count changes when a reply brings "#acceptGold".
void FriendSysProfile::AcceptGoldFromFriend(std::int32_t playerId, Action onSuccess) {
    if (GetAcceptGoldNum() >= MaxAcceptNum) {
        Tip("DailyGoldLimitReached");
        return;
    }
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("FriendLogic:AcceptGoldFromPlayer",
                                                                {engine::Value(static_cast<std::int64_t>(playerId))}),
                                         [onSuccess](const JsonRPCResult&) {
                                             if (onSuccess)
                                                 onSuccess();
                                         });
}

// Cuts the ids to the places left today and reports whether it had to. With three places and five
// ids, capped is true and the first three are returned; with three ids all pass and capped is
// false.
std::vector<std::int32_t> FriendSysProfile::CapAccepts(const std::vector<std::int32_t>& ids, std::int32_t accepted,
                                                       bool& capped) {
    capped = MaxAcceptNum < accepted + static_cast<std::int32_t>(ids.size());
    if (!capped)
        return ids;
    // The lower bound of 0 matters because a negative difference would turn into a huge unsigned
    // size.
    const std::size_t room = static_cast<std::size_t>(std::max(0, MaxAcceptNum - accepted));
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(room, ids.size()))};
}

void FriendSysProfile::AcceptGoldFromFriendBatch(const std::vector<std::int32_t>& ids) {
    bool capped = false;
    const std::vector<std::int32_t> sent = CapAccepts(ids, GetAcceptGoldNum(), capped);
    // capped is fixed when the request is sent, so after a shortened batch the tip names the limit
    // even though the gifts that fitted were accepted.
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("FriendLogic:AcceptGoldFromPlayerBatch", {IdArray(sent)}),
        [capped](const JsonRPCResult&) { Tip(capped ? "DailyGoldLimitReached" : "GoldReceived"); });
}

// Queries.

bool FriendSysProfile::Holds(const FriendList& list, std::int32_t playerId) {
    return std::any_of(list.begin(), list.end(), [playerId](const auto& info) { return info->id == playerId; });
}

bool FriendSysProfile::IsFriend(std::int32_t playerId) const {
    return Holds(friendList, playerId);
}

bool FriendSysProfile::IsMeApplyFriend(std::int32_t playerId) const {
    return Holds(myApplyList, playerId);
}

bool FriendSysProfile::IsInBlackList(std::int32_t playerId) const {
    return Holds(blackList, playerId);
}

std::shared_ptr<PlayerFriendInfo> FriendSysProfile::GetFriendInfo(std::int32_t playerId) const {
    for (const auto& info : friendList)
        if (info->id == playerId)
            return info;
    return nullptr;
}

bool FriendSysProfile::IsFriendListFull() const {
    return GetFriendsCount() >= MaxFriendCount();
}

// Sorts the stored list itself on each call, by alias length alone, and returns a reference to it,
// not a copy.
FriendSysProfile::FriendList& FriendSysProfile::GetSearchResultList() {
    Sort::BubbleSort(searchResultList,
                     [](const auto& a, const auto& b) { return NameLength(a->UserAlias) > NameLength(b->UserAlias); });
    return searchResultList;
}

std::int32_t FriendSysProfile::GetGiveGoldInfo(std::int32_t playerId) const {
    const auto found = giveGoldDic.find(playerId);
    return found == giveGoldDic.end() ? 0 : found->second;
}

std::int32_t FriendSysProfile::GetAcceptGoldInfo(std::int32_t playerId) const {
    const auto found = acceptGoldDic.find(playerId);
    return found == acceptGoldDic.end() ? 0 : found->second;
}

// State 2 counts as accepted. All entries are counted, whether or not the giver is still a friend,
// so losing a friend does not by itself free a place under the limit.
std::int32_t FriendSysProfile::GetAcceptGoldNum() const {
    return static_cast<std::int32_t>(
        std::count_if(acceptGoldDic.begin(), acceptGoldDic.end(), [](const auto& gift) { return gift.second == 2; }));
}

// State 1 is a gift that waits. This goes over the friends, not over the gifts, so one from a
// player who is no longer a friend is not counted.
std::int32_t FriendSysProfile::GetCanReceiveReward() const {
    return static_cast<std::int32_t>(std::count_if(
        friendList.begin(), friendList.end(), [this](const auto& info) { return GetAcceptGoldInfo(info->id) == 1; }));
}

// Rebuilds newFriendsApply as well as counting it. With applications from 5, 6, 6 and 7, where 5
// is already a friend and 7 was seen before, the list becomes {6} and the result is 1.
std::int32_t FriendSysProfile::NewFriendApplyCnt() {
    newFriendsApply.clear();
    for (const auto& info : othersApplyList) {
        const std::int32_t id = info->id;
        if (IsFriend(id) || std::find(friendsApplyList.begin(), friendsApplyList.end(), id) != friendsApplyList.end())
            continue;
        if (std::find(newFriendsApply.begin(), newFriendsApply.end(), id) == newFriendsApply.end())
            newFriendsApply.push_back(id);
    }
    return static_cast<std::int32_t>(newFriendsApply.size());
}

// Answers from the list that NewFriendApplyCnt last built, so that has to run first. After
// ReadNewFriendApply it is false for everyone until the next count.
bool FriendSysProfile::IsNewFriendApply(std::int32_t playerId) const {
    return std::find(newFriendsApply.begin(), newFriendsApply.end(), playerId) != newFriendsApply.end();
}

// Marks as seen what was last counted. An application that arrived after the count is not in
// newFriendsApply and so still counts as new next time.
void FriendSysProfile::ReadNewFriendApply() {
    friendsApplyList.insert(friendsApplyList.end(), newFriendsApply.begin(), newFriendsApply.end());
    SaveSeenList();
    newFriendsApply.clear();
}

// Once the id is forgotten, a later application from the same player counts as new again. The list
// is saved even if the id was not in it.
void FriendSysProfile::RemoveForReadApply(std::int32_t playerId) {
    const auto found = std::find(friendsApplyList.begin(), friendsApplyList.end(), playerId);
    if (found != friendsApplyList.end())
        friendsApplyList.erase(found);
    SaveSeenList();
}

} // namespace Zarn
