/*
 * Keeps the player's side of the league as the replies report it and derives goal states and
 * invitation codes from it. LoadProfile is the one place here that writes the fields; Bind and
 * RefreshPlayers only send requests, and the fields change when a reply carrying the data is
 * loaded. Goal states combine three sources: the table's targets, the counts over the invited
 * players and the two received masks.
 */
#include "game/activities/invite/invite_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/activities/invite/invite_code.h"
#include "game/core/data/data_util.h"
#include "game/core/data/tag_utils.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/net/client.h"
#include "game/season/rank_etc_cfg_data.h"

#include <algorithm>
#include <cctype>

namespace Zarn {
namespace {

/// The length of an invitation code.
constexpr std::int32_t kCodeLength = 9;

std::shared_ptr<InviteCfgData> Table() {
    return CfgDataCollection::Get<InviteCfgData>();
}

} // namespace

std::shared_ptr<InviteProfile> InviteProfile::Own() {
    return ProfileMgr::Get<InviteProfile>();
}

void InviteProfile::LoadProfile(const engine::ValueDict& reply) {
    if (const auto invite = DataUtil::TryGetDictionary(&reply, "Invite")) {
        InviterId = DataUtil::TryGetInt(*invite, "Inviter");
        IsBound = InviterId != 0;
        // The masks arrive as JSON text inside the JSON reply, hence the second parse. A text that
        // does not parse, or is no object, sets both masks to 0, so no goal counts as received.
        const auto received = engine::Json::TryParse(DataUtil::TryGetString(*invite, "Receive"));
        const auto masks = received ? received->AsDict() : nullptr;
        InviteRcv = masks ? DataUtil::TryGetInt(*masks, "iRcv") : 0;
        LeagueRcv = masks ? DataUtil::TryGetInt(*masks, "lRcv") : 0;
    }
    if (const auto data = DataUtil::TryGetDictionary(&reply, "InviteData")) {
        InviterAvatar = DataUtil::TryGetString(*data, "InviterAvatar");
        // The list is replaced as a whole: an "InviteData" without "Players" leaves it empty and
        // the count at 0.
        InvitePlayers.clear();
        const auto exp = CfgDataCollection::GetExpCfgData();
        if (const auto players = DataUtil::TryGetList(data.get(), "Players")) {
            for (const engine::Value& entry : *players) {
                const auto fields = entry.AsDict();
                if (fields == nullptr)
                    continue;
                InvitePlayer player;
                player.Id = DataUtil::TryGetInt(*fields, "id");
                player.UserAlias = DataUtil::TryGetString(*fields, "UserAlias");
                player.Vip = DataUtil::TryGetInt(*fields, "Vip");
                // Experience is turned into a level once, on loading, so the goal checks compare
                // levels directly.
                player.Level = exp->GetLevel(DataUtil::TryGetInt(*fields, "Exp"));
                player.Medal = DataUtil::TryGetInt(*fields, "Medal");
                player.PlaneCnt = DataUtil::TryGetInt(*fields, "PlaneCnt");
                player.SMTicket = DataUtil::TryGetInt(*fields, "SMT");
                InvitePlayers.push_back(std::move(player));
            }
        }
        // Players with equal medals come in no fixed order, since std::sort is not stable.
        std::sort(InvitePlayers.begin(), InvitePlayers.end(),
                  [](const InvitePlayer& a, const InvitePlayer& b) { return a.Medal > b.Medal; });
        InviteCnt = static_cast<std::int32_t>(InvitePlayers.size());
    }
}

// Id 1 gives 387420489 + 271828182 = 659248671, and id 2 gives 1046669160 modulo 1000000000 =
// 46669160. An id outside the nine digits gives -1, for which GetInviteCode returns an empty text.
std::int32_t InviteProfile::CalcConfusePlayerId(std::int32_t playerId) {
    return InviteCode::Confuse(playerId);
}

std::string InviteProfile::GetInviteCode() const {
    const std::int32_t confused = CalcConfusePlayerId(UserProfile::Inst().id());
    return confused < 0 ? std::string() : TagUtils::Encode(confused, kCodeLength);
}

// The result is still the scrambled number; InviteCode::Unconfuse turns it into a player id.
std::optional<std::int32_t> InviteProfile::DecodeInviteCode(const std::string& code) {
    std::string tag;
    for (const char c : code) {
        // Whitespace is dropped inside the code too, not only round it. The casts matter because
        // the character functions are undefined for negative char values.
        if (!std::isspace(static_cast<unsigned char>(c)))
            tag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // This check also bounds the sum below: nine digits reach at most 999999999, which fits 32
    // bits.
    if (static_cast<std::int32_t>(tag.size()) != kCodeLength)
        return std::nullopt;
    std::int32_t number = 0;
    for (const char c : tag) {
        const char digit = TagUtils::DigitOf(c);
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    // Each digit's substitute depends on the number, so a code handed out spells itself again;
    // one with a substitute swapped is a typing mistake, not somebody else's code.
    if (TagUtils::Encode(number, kCodeLength) != tag)
        return std::nullopt;
    return number;
}

std::int32_t InviteProfile::RankOf(std::int32_t medal) const {
    return CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(medal);
}

// An invite goal takes the whole count, the others count players at or above the threshold: with
// levels 12, 10 and 7 and a Data of 10, a level goal gives 2.
std::int32_t InviteProfile::GetTaskAmount(const InviteTask& task) const {
    const auto count = [&](auto reached) {
        return static_cast<std::int32_t>(std::count_if(InvitePlayers.begin(), InvitePlayers.end(), reached));
    };
    switch (task.Type) {
    case InviteTaskType::Invite:
        return InviteCnt;
    case InviteTaskType::Level:
        return count([&](const InvitePlayer& p) { return p.Level >= task.Data; });
    case InviteTaskType::Plane:
        return count([&](const InvitePlayer& p) { return p.PlaneCnt >= task.Data; });
    case InviteTaskType::Rank:
        return count([&](const InvitePlayer& p) { return RankOf(p.Medal) >= task.Data; });
    }
    return 0;
}

// The received bit is tested before the target, so a collected goal stays Received whatever the
// count is now. `amount` is set in that case too, and is 0 for an index without a goal.
RewardTaskState InviteProfile::GetTaskState(bool isInvite, std::int32_t index, std::int32_t& amount) const {
    amount = 0;
    const auto table = Table();
    const InviteTask* task = table->GetTask(isInvite, index);
    if (task == nullptr)
        return RewardTaskState::Unfinish;
    amount = GetTaskAmount(*task);
    const std::int32_t mask = isInvite ? InviteRcv : LeagueRcv;
    // A mask of 5, binary 101, marks goals 0 and 2 as received. Load caps a list at 31 goals, so
    // the highest bit used is 30 and the test never meets the sign bit.
    if ((mask & (1 << (index % 32))) > 0)
        return RewardTaskState::Received;
    return amount >= task->TargetAmount ? RewardTaskState::CanReceive : RewardTaskState::Unfinish;
}

std::int32_t InviteProfile::GetRewardCount(std::optional<bool> isInvite) const {
    // Without a value the two lists are counted separately and added, since each has its own mask.
    if (!isInvite)
        return GetRewardCount(false) + GetRewardCount(true);
    const auto table = Table();
    std::int32_t count = 0;
    const auto size = static_cast<std::int32_t>(table->Tasks(*isInvite).size());
    for (std::int32_t i = 0; i < size; ++i) {
        std::int32_t amount = 0;
        if (GetTaskState(*isInvite, i, amount) == RewardTaskState::CanReceive)
            ++count;
    }
    return count;
}

engine::Task<JsonRPCResult> InviteProfile::Bind(const std::string& code) {
    return Client::BlockedRequest("InviteLogic:Bind", {engine::Value(code)});
}

engine::Task<JsonRPCResult> InviteProfile::RefreshPlayers() {
    return Client::BlockedRequest("InviteLogic:RefreshPlayers");
}

} // namespace Zarn
