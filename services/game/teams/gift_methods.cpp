// Team gifts: the share-outs of a member's team gift package, kept with the team ("TeamGift" of
// the team store, a JSON list), shown in every record of the own team, and "TeamLogic:
// ReceiveTeamGift", one member's share. A member's purchase of a team gift package makes one
// (`TeamGifts::ShareOut`), and the server's own pilots of a team share one out once a day.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/game/social/friends/seeded_pilots.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_gifts.h"
#include "services/game/teams/team_hub_players.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/store/catalogue/iap_type.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

// ReceiveTeamGift tests in the order own gift, share already taken, no share left, so a pilot who
// took the last share is told that he took one and not that all are gone. This first code also
// answers for a gift whose day has passed, because OpenGifts drops it before the search.
constexpr std::int32_t kNoSuchGift = -52922;
constexpr std::int32_t kOwnGift = -52923;
constexpr std::int32_t kTakenAlready = -52924;
constexpr std::int32_t kAllTaken = -52925;
/// A gift stays open for a day after it was made.
constexpr std::int64_t kGiftLife = 86400;
// The same key names the stored text in the team store and the field that GiftsInRecord sets in
// the record.
constexpr const char* kGiftsKey = "TeamGift";

using TeamHubPlayers::IntIn;

// An all-zero package stands for an empty catalogue. OpenGifts reads shares below 1 as nothing to
// share out.
struct Package {
    std::int32_t shares = 0;
    std::int32_t diamondsEach = 0;
    std::int32_t diamonds = 0;
};

/// The first team gift package of the catalogue: what a gift of it shares out.
Package FirstPackage() {
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    if (catalogue->Count(IAPType::TeamGift) < 1)
        return {};
    // Index 0 is valid only because the count was tested just above.
    const auto package = catalogue->GetIAPProduct(IAPType::TeamGift, 0);
    const auto diamonds = package->GetIAPRes("R", "diamond");
    return {IAP::IAPProductHelper::GetRedPacketCount(*package), IAP::IAPProductHelper::GetDiamondsInRedPacket(*package),
            diamonds ? diamonds->amount : 0};
}

/// A gift just made by a member, all its shares waiting.
engine::Value NewGift(std::int64_t id, std::int64_t giver, const std::string& alias, const Package& package,
                      std::int64_t now) {
    // LC counts down with each share taken, while Q keeps the total. T is the moment from which
    // the gift's day is counted. RI holds the takers as JSON text inside the gift, not as a nested
    // list, so it has to be parsed and written back as a whole.
    auto gift = std::make_shared<engine::ValueDict>();
    gift->Set("id", id);
    gift->Set("TId", giver);
    gift->Set("TA", alias);
    gift->Set("V", 0);
    gift->Set("Q", package.diamonds);
    gift->Set("LC", package.shares);
    gift->Set("T", now);
    gift->Set("GT", 0);
    gift->Set("RI", std::string("[]"));
    return engine::Value(gift);
}

// Missing text, text that does not parse and JSON that is not a list all read as no gifts, so
// callers need no error path.
engine::ValueList GiftsOf(TeamStore& store, std::int64_t teamId) {
    const auto text = store.Text(teamId, kGiftsKey);
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto list = parsed ? parsed->AsList() : nullptr;
    return list ? *list : engine::ValueList();
}

void StoreGifts(TeamStore& store, std::int64_t teamId, engine::ValueList gifts) {
    store.SetText(teamId, kGiftsKey,
                  engine::Json::Write(engine::Value(std::make_shared<engine::ValueList>(std::move(gifts)))));
}

// The result is a list of its own. Adding a taker to it changes nothing in the gift until the list
// is written back to RI.
engine::ValueList TakersOf(const engine::ValueDict& gift) {
    const engine::Value* text = gift.Find("RI");
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    const auto list = parsed ? parsed->AsList() : nullptr;
    return list ? *list : engine::ValueList();
}

/// The open gifts, newest first, after the server's own pilots made their gift of the day.
engine::ValueList OpenGifts(ServerContext& server, TeamStore& store, std::int64_t teamId) {
    const std::int64_t now = server.Clock().NowSeconds();
    FriendGraph graph(server.Database());
    const auto seeded = [&](std::int64_t playerId) { return SeededPilots::IsSeeded(graph, playerId); };
    engine::ValueList open;
    bool changed = false;
    // Zero means that no open gift of a server pilot was found. The test after the loop then holds
    // at once, and a new one is made.
    std::int64_t newestSeeded = 0;
    std::int64_t nextId = 1;
    for (const engine::Value& element : GiftsOf(store, teamId)) {
        const auto gift = element.AsDict();
        if (!gift)
            continue;
        // This runs before the expiry test, so a gift dropped in this pass still counts and its id
        // is not handed straight to the pilots' new gift. Stored ids 4 and 7 give 8 even if 7 has
        // just expired.
        nextId = std::max(nextId, IntIn(*gift, "id") + 1);
        // The end is exclusive: a gift made at 1000 is still open at 87399 and gone at 87400.
        if (IntIn(*gift, "T") + kGiftLife <= now) {
            changed = true;
            continue;
        }
        if (seeded(IntIn(*gift, "TId")))
            newestSeeded = std::max(newestSeeded, IntIn(*gift, "T"));
        open.Add(element);
    }
    // Expired gifts never reach newestSeeded, so any open pilot gift keeps this test false. The
    // pilots share out again only once their last gift has run out, and only when somebody asks
    // for the gifts.
    if (newestSeeded + kGiftLife <= now) {
        const Package package = FirstPackage();
        // The first server pilot in the store's member order is the giver, and the loop ends with
        // him. A team without one, or a catalogue without a package, gets no gift and nothing is
        // stored for it.
        for (const MemberRow& member : store.Members(teamId)) {
            if (package.shares < 1 || !seeded(member.playerId))
                continue;
            open.Insert(0, NewGift(nextId, member.playerId, TeamCalls::AliasOf(server, member.playerId), package, now));
            changed = true;
            break;
        }
    }
    // A record is read far more often than a gift comes or goes.
    if (changed)
        StoreGifts(store, teamId, open);
    return open;
}

// All refusals come before the first write, and the code after each test relies on Fail ending the
// call.
void ReceiveTeamGift(GameCall& call) {
    const std::int64_t giftId = call.IntArg(0);
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    const std::int64_t me = call.Player().playerId;
    engine::ValueList gifts = OpenGifts(call.Server(), store, mine.team.id);
    for (engine::Value& element : gifts) {
        const auto gift = element.AsDict();
        if (!gift || IntIn(*gift, "id") != giftId)
            continue;
        if (IntIn(*gift, "TId") == me)
            Fail(kOwnGift, "one's own gift");
        engine::ValueList takers = TakersOf(*gift);
        if (std::any_of(takers.begin(), takers.end(), [&](const engine::Value& id) { return id.TryToInt64() == me; }))
            Fail(kTakenAlready, "a share was taken");
        if (IntIn(*gift, "LC") < 1)
            Fail(kAllTaken, "no share is left");
        takers.Add(me);
        // The gift pointer reaches into the element of the list, so these two changes are part of
        // what StoreGifts writes next.
        gift->Set("RI", engine::Json::Write(engine::Value(std::make_shared<engine::ValueList>(std::move(takers)))));
        gift->Set("LC", IntIn(*gift, "LC") - 1);
        StoreGifts(store, mine.team.id, gifts);
        // The gift records its total but no amount per share, so the amount comes from the
        // catalogue at the moment of taking.
        const std::int32_t share = FirstPackage().diamondsEach;
        ServerWallet(call).Add(ResCost("diamond", share));
        engine::ValueDict reward;
        reward.Set("@giftType", IntIn(*gift, "GT"));
        reward.Set("diamond", share);
        call.Reply().Set("@rwdResponse",
                         engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(reward)))));
        // Changed draws a new serial and Answer puts the store's serial in the reply, so the order
        // matters: the taker's answer then carries the serial his team is told.
        TeamCalls::Changed(call, store, mine.team.id);
        TeamCalls::Answer(call, store);
        return;
    }
    Fail(kNoSuchGift, "no such open gift");
}

/// The own team's record lists its open gifts.
void GiftsInRecord(TeamRecordView& view) {
    if (!view.own)
        return;
    // Building a record can therefore write to the store, since OpenGifts drops expired gifts and
    // may add the pilots' gift.
    view.record.Set(
        kGiftsKey, engine::Value(std::make_shared<engine::ValueList>(OpenGifts(view.server, view.store, view.teamId))));
}

// Constructing these two objects at program start is what registers the call and the record part;
// nothing else refers to them.
const GameMethod kReceiveTeamGift("TeamLogic:ReceiveTeamGift", &ReceiveTeamGift);
const TeamRecordPart kGifts(&GiftsInRecord);

} // namespace

void TeamGifts::ShareOut(GameCall& call, const IAPProduct& package) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    const auto diamonds = package.GetIAPRes("R", "diamond");
    // A purchase uses the numbers of the package that was bought, while the pilots' gift uses the
    // first of the catalogue.
    const Package shares{IAP::IAPProductHelper::GetRedPacketCount(package),
                         IAP::IAPProductHelper::GetDiamondsInRedPacket(package), diamonds ? diamonds->amount : 0};
    // Expired gifts are dropped and a due pilots' gift is made first, so the new id is counted
    // past that gift too. Open ids 8 and 5 give 9, and an empty list gives 1.
    engine::ValueList gifts = OpenGifts(call.Server(), store, mine.team.id);
    std::int64_t nextId = 1;
    for (const engine::Value& element : gifts) {
        if (const auto gift = element.AsDict())
            nextId = std::max(nextId, IntIn(*gift, "id") + 1);
    }
    gifts.Insert(0, NewGift(nextId, call.Player().playerId, TeamCalls::Alias(call.Player()), shares,
                            call.Server().Clock().NowSeconds()));
    StoreGifts(store, mine.team.id, std::move(gifts));
    // The team is told, but no team answer is put in the reply here, unlike when a share is taken.
    TeamCalls::Changed(call, store, mine.team.id);
}
} // namespace Zarn::Services
