#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/net/json_rpc_result.h"
#include "game/social/friends/player_friend_info.h"

#include "engine/scene/task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The player's side of the friend system: friends, the applications sent and received, the
/// black list, the players of recent battles, recommendations, the last search and the day's gold
/// gifts. Every game-server reply passes through `LoadProfile`, which replaces a list whenever
/// the reply carries its key; the requests never change a list themselves. It also keeps which
/// received applications the player has seen (preference "FriendApply"), for the red dot. One
/// instance per login (`ProfileMgr::Get<FriendSysProfile>()`); main thread only.
class FriendSysProfile : public IProfile {
public:
    using FriendList = std::vector<std::shared_ptr<PlayerFriendInfo>>;
    using Action = std::function<void()>;

    static constexpr std::int32_t MaxAcceptNum = 20;
    static constexpr std::int32_t AcceptOnceGoldAmount = 100;
    static constexpr std::int32_t OpErrorCode_MaxFriendCnt = 1;
    static constexpr std::int32_t OpErrorCode_OtherMaxFriendCnt = 2;
    static constexpr std::int32_t UF_FriendList = 1;
    static constexpr std::int32_t UF_MyApplyList = 2;
    static constexpr std::int32_t UF_OthersApplyList = 4;
    static constexpr std::int32_t UF_AcceptGoldArr = 8;
    /// The name of the seen-applications record among the custom marks.
    static constexpr const char* kFriendApplyKey = "FriendApply";

    static std::shared_ptr<FriendSysProfile> Inst();

    /// Reads the friend keys of a reply, successful or not.
    void LoadProfile(const JsonRPCResult& reply);

    // Requests.
    /// `done`, when given, hears whether the application went through (false also when the checks
    /// before it stopped it).
    void ApplyForFriend(std::int32_t otherPlayerId, std::function<void(bool)> done = nullptr);
    engine::Task<JsonRPCResult> ApplyForFriendBatch(const std::vector<std::int32_t>& ids);
    void HandleFriendApply(std::int32_t otherPlayerId, std::int32_t op, const std::string& userAlias);
    void DissolveFriend(std::int32_t friendId, Action onSuccess = nullptr);
    void AddToBlackList(std::int32_t playerId);
    engine::Task<JsonRPCResult> RemoveFromBlackList(std::int32_t playerId);
    void RequestRecommend();
    void RequestSearch(const std::string& searchCond);
    void RequestRecentMatchList();
    void RequestUpdateFriendSys(std::int32_t updateFlag);
    void TryFirstRequestRecommend();
    void TryFirstRequestRecentMatchList();
    engine::Task<JsonRPCResult> GiveGoldToFriend(std::int32_t playerId);
    engine::Task<JsonRPCResult> GiveGoldToFriendBatch(const std::vector<std::int32_t>& ids);
    void AcceptGoldFromFriend(std::int32_t playerId, Action onSuccess = nullptr);
    void AcceptGoldFromFriendBatch(const std::vector<std::int32_t>& ids);

    // Queries.
    bool IsFriend(std::int32_t playerId) const;
    bool IsMeApplyFriend(std::int32_t playerId) const;
    bool IsInBlackList(std::int32_t playerId) const;
    std::shared_ptr<PlayerFriendInfo> GetFriendInfo(std::int32_t playerId) const;
    std::int32_t GetFriendsCount() const { return static_cast<std::int32_t>(friendList.size()); }
    bool IsFriendListFull() const;
    FriendList& GetFriendList() { return friendList; }
    FriendList& GetBlackList() { return blackList; }
    FriendList& GetOthersApplyList() { return othersApplyList; }
    FriendList& GetMyApplyList() { return myApplyList; }
    FriendList& GetRecommendList() { return recommendList; }
    FriendList& GetRecentMatchList() { return recentMatchList; }
    /// The last search, sorted in place by name length, shortest first (stable).
    FriendList& GetSearchResultList();
    std::int32_t GetGiveGoldInfo(std::int32_t playerId) const;
    std::int32_t GetAcceptGoldInfo(std::int32_t playerId) const;
    std::int32_t GetAcceptGoldNum() const;
    std::int32_t GetCanReceiveReward() const;
    const std::vector<std::int32_t>& FriendConvIds() const { return friendConvIds; }

    std::int32_t NewFriendApplyCnt();
    bool IsNewFriendApply(std::int32_t playerId) const;
    void ReadNewFriendApply();
    void RemoveForReadApply(std::int32_t playerId);

    /// The ids sent by a batch accept: all of them, or the first that the day's limit leaves.
    static std::vector<std::int32_t> CapAccepts(const std::vector<std::int32_t>& ids, std::int32_t accepted,
                                                bool& capped);

private:
    static void LoadList(const engine::Value& value, FriendList& list);
    static void LoadGifts(const engine::Value& value, std::map<std::int32_t, std::int32_t>& gifts);
    void LoadSeenList();
    void SaveSeenList();
    static bool Holds(const FriendList& list, std::int32_t playerId);

    bool triedFirstRequestRecommend = false;
    FriendList othersApplyList;
    FriendList myApplyList;
    FriendList friendList;
    FriendList blackList;
    FriendList recommendList;
    FriendList searchResultList;
    FriendList recentMatchList;
    std::map<std::int32_t, std::int32_t> giveGoldDic;
    std::map<std::int32_t, std::int32_t> acceptGoldDic;
    std::vector<std::int32_t> newFriendsApply;
    std::vector<std::int32_t> friendsApplyList;
    std::vector<std::int32_t> friendConvIds;
    bool inited = false;
    bool triedFirstRequestRecentMatchList = false;
};

} // namespace Zarn
