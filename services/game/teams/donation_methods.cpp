// "TeamLogic:DonationRequest" and "TeamLogic:Donation": a member asks his squadron for blueprints
// of one of his planes, and the others give him blueprints out of their own stock, each gift
// earning the giver gold. The rules are the client's donation rules, judged here on the stored
// records: a member's request ("DR") and his donations ("DN") are texts of the team store.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/profile_json.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_hub_players.h"
#include "services/game/teams/team_seeds.h"
#include "services/server_context.h"

#include "engine/base/log.h"
#include "game/core/time/time_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/rank_etc_cfg_data.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNewMemberRequest = -52902;
constexpr std::int32_t kRequestTooSoon = -52903;
constexpr std::int32_t kPlaneRefused = -52904;
constexpr std::int32_t kNoSuchRequest = -52912;
constexpr std::int32_t kOwnRequest = -52913;
constexpr std::int32_t kDonationRefused = -52914;
constexpr std::int32_t kNoBlueprint = -52915;
/// The week of a member's team count starts on Monday 00:00 in the game's home zone.
constexpr double kWeekZoneSeconds = 8 * 3600.0;
/// Blueprints each of the server's own pilots keeps of a plane he is asked for.
constexpr std::int32_t kSeededStock = 3;

using TeamHubPlayers::IntIn;
using TeamHubPlayers::ObjectOf;

std::shared_ptr<MiscCfgData> Misc() {
    return CfgDataCollection::GetMiscCfgData<MiscCfgData>();
}

PlaneCategory CategoryOf(const std::string& planeCode) {
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    if (!info)
        Fail(kPlaneRefused, "no such plane " + planeCode);
    return info->Category;
}

std::int32_t HeldBlueprints(const engine::ValueDict& profile, const std::string& planeCode) {
    return static_cast<std::int32_t>(IntIn(TeamHubPlayers::ObjectIn(profile, "Blueprint"), planeCode));
}

engine::Value Object(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

engine::ValueDict ChildOf(const engine::ValueDict& parent, const std::string& key) {
    const engine::Value* child = parent.Find(key);
    const auto dict = child != nullptr ? child->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

/// One blueprint from the caller to the request of a mate, by the donation rules; everything is
/// checked before anything is written, so a refusal leaves no trace.
void Donate(GameCall& call, TeamStore& store, const MyTeam& mine, std::int64_t requesterId, std::int64_t requestTime,
            const std::string& planeCode) {
    ServerContext& server = call.Server();
    const std::int64_t me = call.Player().playerId;
    if (requesterId == me)
        Fail(kOwnRequest, "a member's own request");
    const auto requesterRow = store.MemberOf(requesterId);
    if (!requesterRow || requesterRow->teamId != mine.team.id)
        Fail(kNoSuchRequest, "the requester is no mate");
    engine::ValueDict request = ObjectOf(store.PlayerText(requesterId, "DR"));
    const engine::Value* askedPlane = request.Find("pcode");
    if (IntIn(request, "rt") != requestTime || askedPlane == nullptr || askedPlane->ToString() != planeCode ||
        IntIn(request, "tmid") != mine.team.id || IntIn(request, "rn") >= IntIn(request, "lt"))
        Fail(kNoSuchRequest, "no such open request");

    const auto misc = Misc();
    const std::int64_t now = server.Clock().NowSeconds();
    if (now < mine.me.joinedAt + misc->NewTeamDonationLimit())
        Fail(kDonationRefused, "a new member");
    engine::ValueDict donations = ObjectOf(store.PlayerText(me, "DN"));
    const std::int64_t last = IntIn(donations, "dt");
    const std::int64_t inPeriod = now - last > misc->DonationDuration() ? 0 : IntIn(donations, "dn");
    const auto ranks = CfgDataCollection::GetTextCfg<RankEtcCfgData>();
    const std::int32_t rank = TeamHubPlayers::Rank(call.Player().profile);
    const std::int32_t allowance = ranks->GetDonateLimit(rank);
    const PlaneCategory category = CategoryOf(planeCode);
    const std::int32_t perRequest = ranks->GetBpDonateLimit(rank, category);
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    const std::int32_t units = upgrades->GetDonationEqualNum(category);
    const std::string requester = std::to_string(requesterId);
    const std::string requestKey = std::to_string(requestTime);
    engine::ValueDict toRequester = ChildOf(donations, requester);
    engine::ValueDict toRequest = ChildOf(toRequester, requestKey);
    const std::int64_t given = IntIn(toRequest, planeCode);
    if (inPeriod >= allowance || perRequest < 1 || inPeriod + units > allowance || given >= perRequest)
        Fail(kDonationRefused, "the donation rules refuse it");
    const std::int32_t held = HeldBlueprints(call.Player().profile, planeCode);
    if (held < 1)
        Fail(kNoBlueprint, "no blueprint of " + planeCode);

    engine::ValueDict stock = TeamHubPlayers::ObjectIn(call.Player().profile, "Blueprint");
    stock.Set(planeCode, held - 1);
    ProfileJson::Write(call, "Blueprint", std::move(stock));
    auto receiver = TeamHubPlayers::Find(server, requesterId);
    if (!receiver)
        Fail(kNoSuchRequest, "the requester is gone");
    engine::ValueDict theirs = TeamHubPlayers::ObjectIn(receiver->profile, "Blueprint");
    theirs.Set(planeCode, IntIn(theirs, planeCode) + 1);
    receiver->profile.Set("Blueprint", TeamHubPlayers::Text(std::move(theirs)));
    server.Players().Save(*receiver);
    // The requester's stock grew at once: his client reloads it, so that the request's card and
    // his plane show the blueprints he has been given.
    engine::ValueDict reload;
    reload.Set("cmd", "activeUpdateProfile");
    ChatLinks::PushToPlayer(server, requesterId, std::move(reload));

    toRequest.Set(planeCode, given + 1);
    toRequester.Set(requestKey, Object(std::move(toRequest)));
    donations.Set(requester, Object(std::move(toRequester)));
    donations.Set("dt", now);
    donations.Set("dn", inPeriod + units);
    donations.Set("tdn", IntIn(donations, "tdn") + 1);
    const auto weekStart =
        static_cast<std::int64_t>(TimeUtil::GetMondayTimestamp(static_cast<double>(now), kWeekZoneSeconds));
    engine::ValueDict week = ChildOf(donations, "twdn");
    const std::int64_t weekCount = IntIn(week, "t") < weekStart ? 0 : IntIn(week, "n");
    week.Set("n", weekCount + 1);
    week.Set("t", now);
    week.Set("rt", weekStart);
    donations.Set("twdn", Object(std::move(week)));
    store.SetPlayerText(me, "DN", TeamHubPlayers::Text(std::move(donations)));
    request.Set("rn", IntIn(request, "rn") + 1);
    store.SetPlayerText(requesterId, "DR", TeamHubPlayers::Text(std::move(request)));
    ServerWallet(call).Add(ResCost("gold", upgrades->GetDonationGold(category)));
}

/// Now and then one of the server's own pilots of the team answers a new request with a
/// blueprint, through the same rules as any member, out of a few blueprints of his own of the
/// plane; the rest of the request is left to the mates.
void SeededMatesAnswer(GameCall& call, TeamStore& store, const MyTeam& mine, std::int64_t requestTime,
                       const std::string& planeCode) {
    ServerContext& server = call.Server();
    const HttpRequest none;
    for (const MemberRow& member : store.Members(mine.team.id)) {
        if (member.playerId == call.Player().playerId || !TeamSeeds::IsSeeded(call, member.playerId))
            continue;
        // Every other request, by the pilot and the time it came.
        if ((member.playerId + requestTime) % 2 != 0)
            continue;
        const engine::ValueDict request = ObjectOf(store.PlayerText(call.Player().playerId, "DR"));
        if (IntIn(request, "lt") - IntIn(request, "rn") < 2)
            return;
        auto pilot = TeamHubPlayers::Find(server, member.playerId);
        if (!pilot)
            continue;
        if (HeldBlueprints(pilot->profile, planeCode) < 1) {
            engine::ValueDict stock = TeamHubPlayers::ObjectIn(pilot->profile, "Blueprint");
            stock.Set(planeCode, kSeededStock);
            pilot->profile.Set("Blueprint", TeamHubPlayers::Text(std::move(stock)));
        }
        GameCall pilotCall(server, none, "TeamLogic:Donation", {}, pilot->userId);
        pilotCall.SetPlayer(std::move(*pilot));
        try {
            Donate(pilotCall, store, MyTeam{mine.team, member}, call.Player().playerId, requestTime, planeCode);
            server.Players().Save(pilotCall.Player());
            // The requester's own profile is this call's, saved when it ends: the blueprint goes
            // into it too, or that save would take back what the pilot gave, and the reply tells
            // the client.
            engine::ValueDict stock = TeamHubPlayers::ObjectIn(call.Player().profile, "Blueprint");
            stock.Set(planeCode, IntIn(stock, planeCode) + 1);
            ProfileJson::Write(call, "Blueprint", std::move(stock));
            return;
        } catch (const GameFailure& refused) {
            engine::Log::Info("team donation of a seeded pilot refused: " + refused.message);
        }
    }
}

void DonationRequest(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    const auto misc = Misc();
    const std::int64_t now = call.Server().Clock().NowSeconds();
    if (now < mine.me.joinedAt + misc->NewTeamRequestLimit())
        Fail(kNewMemberRequest, "a new member");
    const engine::ValueDict previous = ObjectOf(store.PlayerText(call.Player().playerId, "DR"));
    if (now < IntIn(previous, "rt") + misc->DonationRequestDuration())
        Fail(kRequestTooSoon, "the last request is too recent");
    const PlaneCategory category = CategoryOf(planeCode);
    const std::int32_t limit = CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetBpRequestLimit(
        TeamHubPlayers::Rank(call.Player().profile), category);
    if (limit < 1 || !OwnedPlanes::Owns(call.Player(), planeCode))
        Fail(kPlaneRefused, "the plane cannot be asked for");
    const engine::ValueDict levels = ProfileJson::ReadObject(call.Player().profile, "PlaneLevel");
    const auto level = static_cast<std::int32_t>(std::max<std::int64_t>(IntIn(levels, planeCode, 1), 1));
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    if (level >= upgrades->GetPlaneMaxLevel(planeCode) ||
        HeldBlueprints(call.Player().profile, planeCode) >= upgrades->GetMaxBlueprint(category, level))
        Fail(kPlaneRefused, "the plane needs no more blueprints");

    engine::ValueDict request;
    request.Set("rt", now);
    request.Set("pcode", planeCode);
    request.Set("rn", 0);
    request.Set("lt", limit);
    request.Set("tmid", mine.team.id);
    store.SetPlayerText(call.Player().playerId, "DR", TeamHubPlayers::Text(std::move(request)));
    SeededMatesAnswer(call, store, mine, now, planeCode);
    TeamCalls::Changed(call, store, mine.team.id);
    TeamCalls::Answer(call, store);
}

void Donation(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const std::int64_t requesterId = call.IntArg(1);
    const std::int64_t requestTime = call.IntArg(2);
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    Donate(call, store, mine, requesterId, requestTime, planeCode);
    call.Reply().Set("DonatePlaneCode", planeCode);
    TeamCalls::Changed(call, store, mine.team.id, {requesterId});
    TeamCalls::Answer(call, store);
}

const GameMethod kDonationRequest("TeamLogic:DonationRequest", &DonationRequest);
const GameMethod kDonation("TeamLogic:Donation", &Donation);

} // namespace
} // namespace Zarn::Services
