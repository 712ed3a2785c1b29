// The player-information methods: another pilot's summary by player id, and the avatars a pilot
// buys, wears and loses when a time-limited one runs out. Ownership follows the client's avatar
// table and the same rules as the client's avatar profile: free avatars are everyone's, the
// others are bought for good, and time-limited ones last until their expiry.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/social/profile/avatar_cfg_data.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoSuchPlayer = -51701;
constexpr std::int32_t kAvatarNotForSale = -51702;
constexpr std::int32_t kAvatarOwned = -51703;
constexpr std::int32_t kAvatarNeedsVip = -51704;
constexpr std::int32_t kAvatarNotOwned = -51705;

/// Avatars that were free before version 160 and stay with the accounts of that time.
constexpr std::int32_t kFirstLegacyFree = 8;
constexpr std::int32_t kLastLegacyFree = 45;

/// The keys of another pilot's summary, as the client's player profile reads them. The user id,
/// the player's secret, is never among them.
constexpr const char* kSummaryKeys[] = {
    "UserAlias",   "UserAvatar",  "Vip",    "Exp",    "ChampionsLeaguehRwd", "BattleRecord",
    "OwnerPlanes", "MedalRecord", "SznMan", "TeamId", "TeamAvatar",          "TeamName",
};

/// The stored "OwnAvatar" list: permanent ids and "id:expiry" entries.
struct OwnedAvatars {
    std::vector<std::string> permanent;
    std::vector<std::pair<std::string, std::int64_t>> timed;

    static OwnedAvatars Of(const PlayerRecord& player) {
        OwnedAvatars owned;
        for (const engine::Value& item : ProfileJson::ReadList(player.profile, "OwnAvatar")) {
            const std::string text = item.ToString();
            const auto colon = text.find(':');
            if (colon == std::string::npos) {
                owned.permanent.push_back(text);
                continue;
            }
            const auto expiry = engine::NumberParse::TryParseInt64(text.substr(colon + 1));
            if (expiry)
                owned.timed.emplace_back(text.substr(0, colon), *expiry);
        }
        return owned;
    }

    engine::ValueList ToList() const {
        engine::ValueList list;
        for (const std::string& id : permanent)
            list.Add(engine::Value(id));
        for (const auto& [id, expiry] : timed)
            list.Add(engine::Value(id + ":" + std::to_string(expiry)));
        return list;
    }
};

bool CreatedSince160(const PlayerRecord& player) {
    const engine::ValueDict etc = ProfileJson::ReadObject(player.profile, "GameEtc");
    const engine::Value* flag = etc.Find("F160");
    return flag != nullptr && flag->IsNumber() && flag->ToInt32() == 1;
}

bool Owns(const PlayerRecord& player, const AvatarInfo& info, std::int64_t now) {
    const OwnedAvatars owned = OwnedAvatars::Of(player);
    if (info.isTimeLimited) {
        return std::any_of(owned.timed.begin(), owned.timed.end(),
                           [&](const auto& entry) { return entry.first == info.id && entry.second > now; });
    }
    if (std::find(owned.permanent.begin(), owned.permanent.end(), info.id) != owned.permanent.end())
        return true;
    const auto number = engine::NumberParse::TryParseInt32(info.id);
    if (number && *number >= kFirstLegacyFree && *number <= kLastLegacyFree && !CreatedSince160(player))
        return true;
    return info.type == AvatarType::Free;
}

std::shared_ptr<const AvatarInfo> AvatarOf(const std::string& id) {
    auto info = CfgDataCollection::Get<AvatarCfgData>()->GetAvatarInfo(id);
    if (!info)
        Fail(GameCode::kDataError, "no such avatar");
    return info;
}

bool IsVip(const PlayerRecord& player, std::int64_t now) {
    const engine::Value* vip = player.profile.Find("Vip");
    return vip != nullptr && vip->IsNumber() && vip->ToDouble() > static_cast<double>(now);
}

/// "GetPlayerInfo" [player id]: another pilot's summary under "#result".
void GetPlayerInfo(GameCall& call) {
    const std::int64_t playerId = call.IntArg(0);
    const auto userId =
        playerId > 0 ? call.Server().Database().Text("SELECT user_id FROM players WHERE player_id = ?", {playerId})
                     : std::nullopt;
    const auto other = userId ? call.Server().Players().Find(*userId) : std::nullopt;
    if (!other)
        Fail(kNoSuchPlayer, "GetPlayerInfo: no such player");
    auto summary = std::make_shared<engine::ValueDict>();
    summary->Set("id", other->playerId);
    for (const char* key : kSummaryKeys) {
        if (const engine::Value* value = other->profile.Find(key))
            summary->Set(key, *value);
    }
    call.Reply().Set("#result", engine::Value(summary));
}

/// "ProfileLogic:PurchaseAvatar" [id]: buys a sold avatar for good.
void PurchaseAvatar(GameCall& call) {
    const auto info = AvatarOf(call.TextArg(0));
    PlayerRecord& player = call.Player();
    const std::int64_t now = call.Server().Clock().NowSeconds();
    if (!info->price || info->isTimeLimited || info->type == AvatarType::SeasonManual ||
        info->type == AvatarType::Activity)
        Fail(kAvatarNotForSale, "PurchaseAvatar: the avatar is not sold");
    if (Owns(player, *info, now))
        Fail(kAvatarOwned, "PurchaseAvatar: the avatar is owned");
    if ((info->requireVip || info->type == AvatarType::Advanced) && !IsVip(player, now))
        Fail(kAvatarNeedsVip, "PurchaseAvatar: the avatar is for VIP players");
    ServerWallet(call).Pay({*info->price}, true);
    OwnedAvatars owned = OwnedAvatars::Of(player);
    owned.permanent.push_back(info->id);
    ProfileJson::Write(call, "OwnAvatar", owned.ToList());
}

/// "ProfileLogic:ChangeAvatar" [id]: wears an owned avatar.
void ChangeAvatar(GameCall& call) {
    const auto info = AvatarOf(call.TextArg(0));
    if (!Owns(call.Player(), *info, call.Server().Clock().NowSeconds()))
        Fail(kAvatarNotOwned, "ChangeAvatar: the avatar is not owned");
    call.SetProfile("UserAvatar", info->id);
}

/// Drops the time-limited avatars that ran out; a pilot who wore one wears the default again.
void DropExpired(GameCall& call) {
    PlayerRecord& player = call.Player();
    const std::int64_t now = call.Server().Clock().NowSeconds();
    OwnedAvatars owned = OwnedAvatars::Of(player);
    const auto expired = [now](const auto& entry) { return entry.second <= now; };
    const std::string worn = player.profile.At("UserAvatar").ToString();
    const bool wornExpired = std::any_of(owned.timed.begin(), owned.timed.end(),
                                         [&](const auto& entry) { return entry.first == worn && expired(entry); });
    const auto end = std::remove_if(owned.timed.begin(), owned.timed.end(), expired);
    if (end == owned.timed.end())
        return;
    owned.timed.erase(end, owned.timed.end());
    ProfileJson::Write(call, "OwnAvatar", owned.ToList());
    if (wornExpired)
        call.SetProfile("UserAvatar", CfgDataCollection::Get<AvatarCfgData>()->DefaultAvatarOf(player.playerId));
}

/// "ProfileLogic:RefreshAvatar": the owned avatars again, those that ran out gone.
void RefreshAvatar(GameCall& call) {
    DropExpired(call);
    call.SetProfile("OwnAvatar", call.Player().profile.At("OwnAvatar"));
    call.SetProfile("UserAvatar", call.Player().profile.At("UserAvatar"));
}

/// A pilot without avatars yet wears a free one of its own and starts with the free avatars only:
/// the accounts of this server all come after version 160.
void SeedAvatars(GameCall& call) {
    PlayerRecord& player = call.Player();
    if (!player.profile.Contains("UserAvatar"))
        call.SetProfile("UserAvatar", CfgDataCollection::Get<AvatarCfgData>()->DefaultAvatarOf(player.playerId));
    if (!player.profile.Contains("OwnAvatar")) {
        ProfileJson::Write(call, "OwnAvatar", engine::ValueList());
        engine::ValueDict etc = ProfileJson::ReadObject(player.profile, "GameEtc");
        etc.Set("F160", 1);
        ProfileJson::Write(call, "GameEtc", std::move(etc));
    }
    DropExpired(call);
}

const GameMethod kGetPlayerInfo("GetPlayerInfo", &GetPlayerInfo);
const GameMethod kPurchaseAvatar("ProfileLogic:PurchaseAvatar", &PurchaseAvatar);
const GameMethod kChangeAvatar("ProfileLogic:ChangeAvatar", &ChangeAvatar);
const GameMethod kRefreshAvatar("ProfileLogic:RefreshAvatar", &RefreshAvatar);
const LoginStep kSeedAvatars(0, &SeedAvatars);

} // namespace
} // namespace Zarn::Services
