// The territory war's methods of a team's members: bidding, abandoning, and what a held region
// and a won battle pay. Every method brings the war up to the server's clock first, answers the
// rows that changed with their "_sn", and the team's money and scores ("#mMNY", "#mTTS",
// "#mTFS"). The codes are `TerritoryCode`; a refused bid names its reason under "#Error".
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_calls.h"
#include "services/game/world/territory/territory_calendar.h"
#include "services/game/world/territory/territory_war.h"
#include "services/server_context.h"

#include "game/world/territory/team/territory_season_reward.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/net/rpc_code.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

using Declare = TerritoryDeclare;

/// The war with the caller's team, brought up to now; refused outside a team or without tables.
struct Front {
    // The tables are checked before Advance(), and the team is looked up after it. The code below
    // each check relies on Fail not returning: without that, `*found` would read an empty result.
    explicit Front(GameCall& call) : call(call), store(TeamCalls::Store(call)), war(call.Server()) {
        if (!war.Rules().Usable())
            Fail(TerritoryCode::WarClosed, "the territory tables are missing");
        war.Advance();
        const auto found = TeamCalls::FindMine(call, store);
        if (!found)
            Fail(TerritoryCode::NotInTeam, "not in a team");
        mine = *found;
    }

    // For methods that answer an unknown region with NoSuchRegion. BidTerritory looks the region
    // up itself, because it reports that case as a refused bid.
    const TerritoryCfgItem& Region(std::int32_t id) const {
        const TerritoryCfgItem* region = war.Rules().Region(id);
        if (region == nullptr)
            Fail(TerritoryCode::NoSuchRegion, "no region " + std::to_string(id));
        return *region;
    }
    bool Officer() const { return mine.me.title == TeamTitle::kCommander || mine.me.title == TeamTitle::kDeputy; }

    /// Answers the team's figures and the changed rows.
    void Finish() {
        // The team is read from the store again, so the figures include what the method has just
        // paid or refunded. Call this after the last Save, or the answer misses that change.
        const TerritoryTeam team = war.Store().Team(mine.team.id);
        call.Reply().Set("#mMNY", team.money);
        call.Reply().Set("#mTTS", war.Score(mine.team.id));
        call.Reply().Set("#mTFS", team.fightScore);
        war.Publish(&call.Reply());
    }

    // A reference, so a Front must not outlive the call it was built from. `mine` is filled last,
    // in the constructor's body, and holds a real team once construction has succeeded.
    GameCall& call;
    TeamStore store;
    TerritoryWar war;
    MyTeam mine;
};

// Being noreturn, it lets BidTerritory use `record` and `prices` straight after their checks. The
// number sent is the enum's own value, so renumbering TerritoryDeclare changes what the client
// receives.
[[noreturn]] void Refuse(TerritoryDeclare status, const std::string& why) {
    FailTelling(TerritoryCode::BidRefused, why, "#Error", engine::Value(static_cast<std::int32_t>(status)));
}

void BidTerritory(GameCall& call) {
    const std::int32_t regionId = call.Int32Arg(0);
    const std::int64_t price = call.IntArg(1);
    // Refused before Front is built, so a bad amount does not touch the war. It also means that a
    // price can never equal the 0 that stands for "no bid" further down.
    if (price <= 0)
        Fail(GameCode::kDataError, "a bid is a positive amount");
    Front front(call);
    TerritoryWar& war = front.war;
    const TerritoryRules& rules = war.Rules();
    const std::int64_t team = front.mine.team.id;
    const std::int32_t week = war.ThisWeek();

    // The checks of the information panel, in its order, then the server's own.
    const TerritoryCfgItem* region = rules.Region(regionId);
    // An unknown region leaves the record empty too, so the single check below covers both cases,
    // and the status tells them apart: CfgError without a table row, RecordError without a record.
    auto record = region ? war.Record(regionId) : std::nullopt;
    if (!record)
        Refuse(region ? Declare::RecordError : Declare::CfgError, "no such region");
    // Fails with a code of its own instead of going through Refuse, so the reply carries no
    // TerritoryDeclare status.
    if (region->isPeriphery && war.IsElite(team))
        Fail(TerritoryCode::OuterRegionClosed, "last season's champion leaves the outer regions alone");
    if (!war.InBidWindow(*region, *record))
        Refuse(Declare::NotInBid, "the region's window is shut");
    if (!front.Officer())
        Refuse(Declare::PermissionDenied, "only the commander and his deputies bid");
    // Both fields must match: another team may bid for the region in the same week, and the same
    // team may bid again once the week key has changed.
    if (record->abandonTeam == team && record->abandonSeq == week)
        Refuse(Declare::Abandoned, "the team gave the region up this week");
    if (front.store.MemberCount(team) < rules.MemberCntPerGroup())
        Refuse(Declare::MemberNotEnough, "too few members for a battle group");
    if (record->owner == team)
        Refuse(Declare::NotRepeatDeclare, "the team holds the region");
    if (!war.Reachable(team, *region)) {
        // Out of reach has two reasons. A team that already holds a region with the same tag is
        // told that it needs a link; one that holds none there gets OnlyDeclareLev1.
        bool holdsInArea = false;
        for (const std::int32_t id : war.Owned(team))
            holdsInArea = holdsInArea || rules.Region(id)->tag == region->tag;
        Refuse(holdsInArea ? Declare::NeedDeclareLink : Declare::OnlyDeclareLev1, "the region is out of reach");
    }
    // The record keeps its bid fields from earlier weeks, and btSeq tells which week they belong
    // to. An older bid counts as no bid: it sets no price to beat, and it is not refunded below.
    const bool current = record->btSeq == week;
    const std::int64_t bidder = current ? record->bidder : 0;
    const std::int32_t bidPrice = current ? record->bidPrice : 0;
    if (bidder == team)
        Refuse(Declare::NotRepeatDeclare, "the team holds the highest bid");
    const auto bids = static_cast<std::int32_t>(war.BidFor(team).size());
    if (bids >= rules.BidCntLimit())
        Refuse(Declare::OutLimitDeclareRegion, "the team bids for as many regions as it may");
    // Each standing bid counts as a region the team may yet win. With a maximum of 5, a team
    // holding 3 regions and leading on 2 is refused a third bid.
    if (bids + static_cast<std::int32_t>(war.Owned(team).size()) >= rules.MaxOwnTerritoryCount())
        Refuse(Declare::OutLimitRegion, "the team would hold more regions than it may");
    const BidPriceCfgItem* prices = rules.Price(region->level);
    if (prices == nullptr)
        Refuse(Declare::CfgError, "no prices for the region's level");
    // A standing bid that has reached the maximum can't be beaten, so any further bid is refused,
    // whatever its price.
    if (bidPrice >= prices->maxPrice || price > prices->maxPrice)
        Refuse(Declare::OutLimitPrice, "above the level's highest bid");
    // With a base of 100 and a step of 10, the first bid needs 100. Over a standing bid of 150 the
    // least is 160: 155 is refused as HigherPrice, and 150 as ConcurrencyBid.
    const std::int64_t least = bidPrice > 0 ? bidPrice + prices->addPrice : prices->basePrice;
    // A bid at the price another team has just reached came at the same time as that one.
    if (price < least)
        Refuse(price == bidPrice ? Declare::ConcurrencyBid : Declare::HigherPrice, "below the least bid");
    ServerWallet wallet(call);
    // The cast to 32 bits comes after the check against maxPrice; keep that order, as the argument
    // itself is a 64-bit number.
    const std::vector<ResCost> fee{ResCost("moneyT", static_cast<std::int32_t>(price))};
    if (!wallet.CanPay(fee, false))
        Refuse(Declare::NotEnoughMoneyT, "not enough team money");
    // The last refusal is behind us, so a refused bid costs nothing and leaves the earlier
    // bidder's money alone.
    wallet.Pay(fee, false);
    const std::string name = front.mine.team.name;
    // The earlier bidder gets back exactly the price recorded for his bid. He can't be the paying
    // team, since that case was refused above.
    if (bidder > 0) {
        TerritoryTeam outbid = war.Store().Team(bidder);
        outbid.money += bidPrice;
        war.Store().Save(outbid);
        // Stored before the push goes out, so a client that reacts at once with
        // RequestReplaceDeclareMsg finds the entry.
        war.Store().AddReplaced(bidder, regionId, week, name, war.Now());
        engine::ValueDict push;
        push.Set("cmd", "RequestReplaceDeclareMsg");
        war.TellTeam(bidder, push);
        // The outbid team may no longer be found; the log then carries an empty name.
        const auto old = front.store.Find(bidder);
        war.Log("AG_DEC", {engine::Value(name), engine::Value(old ? old->name : std::string()), engine::Value(regionId),
                           engine::Value(price), engine::Value(team)});
    } else {
        war.Log("FST_DEC", {engine::Value(name), engine::Value(regionId), engine::Value(price), engine::Value(team)});
    }
    const auto period = rules.Period(war.Region(), region->tag);
    const auto window = TerritoryCalendar::WindowOf(*period, war.Now());
    // The strict comparison matches RegionClose, which extends nothing for a bid made exactly
    // kLateBidWindow before the close. Change the two together, or the log and the real closing
    // time disagree.
    if (war.Now() > window.close - TerritoryCalendar::kLateBidWindow)
        war.Log("DEFER", {engine::Value(regionId), engine::Value(team)});

    record->bidder = team;
    record->bidPrice = static_cast<std::int32_t>(price);
    // The count restarts at 1 with the first bid of a week. This must use `current`, which was
    // taken before btSeq is overwritten on the next line.
    record->bidCnt = (current ? record->bidCnt : 0) + 1;
    record->btSeq = week;
    record->btState = TerritoryState::kBid;
    record->bTime = war.Now();
    war.Save(*record);
    front.Finish();
}

void AbandonTerritory(GameCall& call) {
    const std::int32_t regionId = call.Int32Arg(0);
    Front front(call);
    const TerritoryCfgItem& region = front.Region(regionId);
    if (!front.Officer())
        Fail(TerritoryCode::NoRight, "only the commander and his deputies give regions up");
    auto record = front.war.Record(regionId);
    if (!record || record->owner != front.mine.team.id)
        Fail(TerritoryCode::NotOwner, "the team does not hold the region");
    // Checked after ownership, so a team that doesn't hold the region gets NotOwner even when the
    // window is shut.
    if (!front.war.InBidWindow(region, *record))
        Fail(TerritoryCode::NotInBidPeriod, "regions are given up in the declaration window");
    // Owner 0 means that nobody holds the region. The team and week stored with it are what
    // BidTerritory reads to keep this team from bidding for it again before the week is over.
    record->owner = 0;
    record->tTime = 0;
    record->abandonTeam = front.mine.team.id;
    record->abandonSeq = front.war.ThisWeek();
    front.war.Save(*record);
    front.war.Log("ABDN",
                  {engine::Value(front.mine.team.name), engine::Value(regionId), engine::Value(front.mine.team.id)});
    front.Finish();
}

/// How many weekly rewards of the region the caller may take now, and the week they bring him
/// up to: this week's once it is issued, and last week's when the region was held at its issue;
/// neither for a week issued before he joined the team.
std::pair<std::int32_t, std::int32_t> WaitingRewards(Front& front, const RegionRecord& record) {
    TerritoryWar& war = front.war;
    const engine::ValueDict etc = ProfileJson::ReadObject(front.call.Player().profile, "GameEtc");
    // "rtr" maps a region id to the week key of the last reward taken. A missing or unreadable
    // entry reads as 0, which is below every week key, so nothing counts as taken.
    const engine::ValueDict received = [&] {
        const engine::Value* list = etc.Find("rtr");
        return list != nullptr && list->AsDict() ? *list->AsDict() : engine::ValueDict();
    }();
    const engine::Value* seen = received.Find(std::to_string(record.id));
    const std::int32_t last = seen != nullptr ? seen->TryToInt32().value_or(0) : 0;
    const engine::ValueDict teamEtc = ProfileJson::ReadObject(front.call.Player().profile, "TeamEtc");
    const engine::Value* joinedAt = teamEtc.Find("rjt");
    // Without a join time the player counts as a member since 1970, so neither issue is withheld
    // for that reason.
    const std::int64_t joined = joinedAt != nullptr ? joinedAt->TryToInt64().value_or(0) : 0;
    // This may still lie ahead in the current week, while the issue a week before it is always
    // past.
    const std::int64_t issue = TerritoryCalendar::RewardTime(war.Rules().WeeklyRwdTimeOffsetHours(), war.Now());
    const std::int64_t lastIssue = issue - TerritoryCalendar::kWeek;
    const std::int32_t week = war.ThisWeek();
    const std::int32_t lastWeek = TerritoryCalendar::LastWeekBidSeq(war.Now());
    std::int32_t count = 0;
    std::int32_t upTo = last;
    // Last week is handled first so that upTo ends on the newest week counted. Take keys 240101
    // and 240108, a region held since before the last issue and nothing taken yet: before this
    // week's issue the result is {1, 240101}, after it {2, 240108}. Having taken 240101, the
    // player gets {1, 240108} after the issue. Older weeks are not made up, so the count never
    // exceeds 2.
    if (record.tTime < lastIssue && lastIssue > joined && last < lastWeek) {
        ++count;
        upTo = lastWeek;
    }
    if (war.Now() >= issue && issue > joined && last < week) {
        ++count;
        upTo = week;
    }
    return {count, upTo};
}

void ReceiveTerritoryReward(GameCall& call) {
    const std::int32_t regionId = call.Int32Arg(0);
    Front front(call);
    const TerritoryCfgItem& region = front.Region(regionId);
    const auto record = front.war.Record(regionId);
    if (!record || record->owner != front.mine.team.id)
        Fail(TerritoryCode::NotOwner, "the team does not hold the region");
    const auto [count, upTo] = WaitingRewards(front, *record);
    if (count == 0)
        Fail(TerritoryCode::NoRewardWaiting, "no reward of the region waits");
    // Two waiting weeks are paid in one pass with doubled amounts, at the reward the table lists
    // now.
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(region.rwd))
        ServerGoods::Grant(call, item.k1, item.k2, item.amount * count);
    // Read after the grants, so that anything they may have written to the object is kept. The
    // whole object is written back, which is why the other regions' entries are copied along.
    engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    engine::ValueDict received;
    if (const engine::Value* list = etc.Find("rtr"); list != nullptr && list->AsDict())
        received = *list->AsDict();
    // Storing the newest week settles both at once; a second call finds a count of 0 and fails.
    received.Set(std::to_string(regionId), upTo);
    etc.Set("rtr", engine::Value(std::make_shared<engine::ValueDict>(received)));
    ProfileJson::Write(call, "GameEtc", std::move(etc));
    front.Finish();
}

/// The chest a won battle left for the player on a region: its gold, chips and blueprints from
/// the client's "territoryBattleChest" for the region's level; the contents go back as
/// "TempChestContent".
void ReceiveTerritoryBox(GameCall& call) {
    // The region need not belong to the team: what counts is the list kept under its id in the
    // player's own "tbb".
    const std::int32_t regionId = call.Int32Arg(0);
    Front front(call);
    const TerritoryCfgItem& region = front.Region(regionId);
    engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    engine::ValueDict boxes;
    if (const engine::Value* held = etc.Find("tbb"); held != nullptr && held->AsDict())
        boxes = *held->AsDict();
    std::vector<engine::Value> ids;
    if (const engine::Value* list = boxes.Find(std::to_string(regionId)); list != nullptr && list->AsList())
        ids = list->AsList()->Items();
    // Searches from the end for the newest entry that isn't 0, and takes one chest per call.
    const auto last = std::find_if(ids.rbegin(), ids.rend(), [](const engine::Value& id) { return id.ToInt32() != 0; });
    if (last == ids.rend())
        Fail(TerritoryCode::NoBattleBox, "no battle chest waits on the region");
    // A reverse iterator's base() is one place past its element, so it is advanced first. From [7,
    // 9, 0] this removes the 9 and leaves [7, 0].
    ids.erase(std::next(last).base());
    if (ids.empty())
        boxes.Remove(std::to_string(regionId));
    else
        boxes.Set(std::to_string(regionId), engine::Value(std::make_shared<engine::ValueList>(std::move(ids))));
    etc.Set("tbb", engine::Value(std::make_shared<engine::ValueDict>(boxes)));
    // The chest is struck off before its contents are paid, using the object read at the start, so
    // nothing the payments write is overwritten here.
    ProfileJson::Write(call, "GameEtc", std::move(etc));

    const TerritoryChest chest = TerritoryChest::OfLevel(call.Server(), region.level);
    engine::ValueDict shown;
    ServerWallet wallet(call);
    wallet.Add({"gold", chest.gold});
    wallet.Add({"T1", chest.chips});
    // Only amounts above 0 are shown. A chest of 500 gold, no chips and 2 blueprints for a plane
    // "12" answers {"JB": 500, "BP_12": 2}.
    if (chest.gold > 0)
        shown.Set("JB", chest.gold);
    if (chest.chips > 0)
        shown.Set("XP", chest.chips);
    const engine::ValueList planes = ProfileJson::ReadList(call.Player().profile, "OwnerPlanes");
    // The blueprints go to the first plane in the player's list. With an empty list they are
    // neither granted nor shown.
    if (chest.blueprints > 0 && !planes.Empty()) {
        const std::string plane = planes.Items().front().ToString();
        ServerGoods::Grant(call, "LT", plane, chest.blueprints);
        shown.Set("BP_" + plane, chest.blueprints);
    }
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
    front.Finish();
}

/// The territory season's team reward: once per member of a ranked team who was in it before
/// the season ended.
void ReceiveTSRwd(GameCall& call) {
    Front front(call);
    const auto text = front.store.Text(front.mine.team.id, "TSRwd");
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto reward = parsed ? parsed->AsDict() : nullptr;
    // A missing or unreadable text leaves season, rank and end at 0, so it ends in the same
    // refusal below as a reward already taken.
    const std::int32_t season = reward ? reward->At("id").ToInt32() : 0;
    const std::int32_t rank = reward ? reward->At("rk").ToInt32() : 0;
    const std::int64_t until = reward ? reward->At("tm").ToInt64() : 0;
    engine::ValueDict teamEtc = ProfileJson::ReadObject(call.Player().profile, "TeamEtc");
    const std::int64_t joined = teamEtc.Contains("rjt") ? teamEtc.At("rjt").TryToInt64().value_or(0) : 0;
    const std::int32_t claimed = teamEtc.Contains("rts") ? teamEtc.At("rts").TryToInt32().value_or(0) : 0;
    // Joining at the very second the season ended is too late. "rts" holds the last season
    // claimed: with 2 stored, the reward of season 3 is paid once, and then 3 blocks it until a
    // later season's reward is set.
    if (season <= 0 || rank <= 0 || joined >= until || claimed >= season)
        Fail(TerritoryCode::NoSeasonReward, "no territory season reward waits");
    const std::int32_t diamonds = ZarnGUI::TerritorySeasonReward::DiamondsForRank(rank);
    ServerWallet(call).Add({"diamond", diamonds});
    teamEtc.Set("rts", season);
    ProfileJson::Write(call, "TeamEtc", std::move(teamEtc));
    call.Reply().Set("RewardCount", diamonds);
    front.Finish();
}

/// The replaced declarations of the caller's team he has not been told of yet.
void RequestReplaceDeclareMsg(GameCall& call) {
    Front front(call);
    // The mark belongs to the player, not the team, so each member is told separately and one
    // reading doesn't hide the news from the others.
    const std::string seenKey = "replaced_seen_" + std::to_string(call.Player().playerId);
    const std::int64_t seen = front.war.Store().Meta(seenKey);
    engine::ValueDict replaced;
    std::int64_t newest = seen;
    for (const auto& entry : front.war.Store().ReplacedAfter(front.mine.team.id, seen)) {
        // Keyed by region, so the answer has one entry per region, holding the week and the name
        // of the team that outbid.
        replaced.Set(std::to_string(entry.region),
                     engine::Value(std::make_shared<engine::ValueList>(
                         std::vector<engine::Value>{engine::Value(entry.seq), engine::Value(entry.byName)})));
        // Taking the maximum makes the mark independent of the order in which the rows arrive.
        newest = std::max(newest, entry.id);
    }
    // Without new entries the mark stays unwritten, and the reply carries an empty object.
    if (newest != seen)
        front.war.Store().SetMeta(seenKey, newest);
    call.Reply().Set("#replaceDeclare",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(replaced))));
    front.Finish();
}

const GameMethod kBidTerritory("TerritoryLogic:BidTerritory", &BidTerritory);
const GameMethod kAbandonTerritory("TerritoryLogic:AbandonTerritory", &AbandonTerritory);
const GameMethod kReceiveTerritoryReward("TerritoryLogic:ReceiveTerritoryReward", &ReceiveTerritoryReward);
const GameMethod kReceiveTerritoryBox("TerritoryLogic:ReceiveTerritoryBox", &ReceiveTerritoryBox);
const GameMethod kReceiveTSRwd("TerritoryLogic:ReceiveTSRwd", &ReceiveTSRwd);
// BidTerritory pushes this same name as its "cmd", so rename the two together.
const GameMethod kRequestReplaceDeclareMsg("RequestReplaceDeclareMsg", &RequestReplaceDeclareMsg);

} // namespace
} // namespace Zarn::Services
