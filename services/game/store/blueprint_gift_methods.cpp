// The blueprint gift: a small sale of blueprints that starts on a Wednesday or a Friday of the
// player's zone. The server plans it around its clock: the latest such day's gift runs until the
// next one starts, so that one is on show every day. Each offer is bought once.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <array>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kGiftClosed = -90120;
constexpr std::int32_t kNoSuchOffer = -90121;
constexpr std::int32_t kOfferBought = -90122;
constexpr double kSecondsPerDay = 86400.0;
// 1970-01-01 was a Thursday: day numbers + 4, modulo 7, give Sunday 0 to Saturday 6.
constexpr std::int64_t kEpochWeekday = 4;
constexpr std::int64_t kWednesday = 3;
constexpr std::int64_t kFriday = 5;

struct Offer {
    const char* plane;
    std::int32_t blueprints;
    const char* priceKey;
    std::int32_t price;
};

// What a gift offers: the blueprints of a plane of each of the first classes, in diamonds or gold.
constexpr std::array<Offer, 3> kOffers{{
    {"C02", 8, "gold", 1500},
    {"B01", 6, "zs", 45},
    {"A01", 4, "zs", 90},
}};

/// The start of the latest Wednesday or Friday of the player's zone, and how long its gift runs:
/// until the next such day begins.
void PlanGift(const PlayerRecord& player, double now, double& start, double& duration) {
    std::int64_t day = PlayerDay::DayOf(player, now);
    while ((day + kEpochWeekday) % 7 != kWednesday && (day + kEpochWeekday) % 7 != kFriday)
        --day;
    const bool wednesday = (day + kEpochWeekday) % 7 == kWednesday;
    start = static_cast<double>(day) * kSecondsPerDay - PlayerDay::ZoneOffset(player);
    duration = (wednesday ? 2 : 5) * kSecondsPerDay;
}

engine::ValueDict StoredGift(const PlayerRecord& player) {
    const engine::Value* text = player.profile.Find("BlueprintGift");
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    return parsed && parsed->AsDict() ? *parsed->AsDict() : engine::ValueDict();
}

void StoreGift(GameCall& call, engine::ValueDict gift) {
    call.SetProfile("BlueprintGift", engine::Value(engine::Json::Write(
                                         engine::Value(std::make_shared<engine::ValueDict>(std::move(gift))))));
}

void RenewWhenDue(GameCall& call) {
    double start = 0;
    double duration = 0;
    PlanGift(call.Player(), static_cast<double>(call.Server().Clock().NowSeconds()), start, duration);
    const engine::ValueDict stored = StoredGift(call.Player());
    const engine::Value* storedStart = stored.Find("sTime");
    if (storedStart != nullptr && storedStart->ToDouble() == start)
        return;
    engine::ValueDict gift;
    gift.Set("sTime", static_cast<std::int64_t>(start));
    gift.Set("dTime", static_cast<std::int64_t>(duration));
    gift.Set("p", engine::Value(std::make_shared<engine::ValueList>()));
    auto offers = std::make_shared<engine::ValueList>();
    for (const Offer& offer : kOffers) {
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("plane", std::string(offer.plane));
        entry->Set("bp", offer.blueprints);
        entry->Set(offer.priceKey, offer.price);
        offers->Add(engine::Value(entry));
    }
    gift.Set("bpGift", engine::Value(offers));
    StoreGift(call, std::move(gift));
}

ResCost PriceOf(const engine::ValueDict& offer) {
    for (const auto& [key, id] :
         {std::pair{"zs", "diamond"}, std::pair{"diamond", "diamond"}, std::pair{"gold", "gold"}}) {
        if (const engine::Value* price = offer.Find(key))
            return {id, price->ToInt32()};
    }
    return {};
}

void PurchaseBlueprintGift(GameCall& call) {
    const std::int64_t index = call.IntArg(0);
    RenewWhenDue(call);
    engine::ValueDict gift = StoredGift(call.Player());
    const double now = static_cast<double>(call.Server().Clock().NowSeconds());
    if (now >= gift.At("sTime").ToDouble() + gift.At("dTime").ToDouble())
        Fail(kGiftClosed, "the blueprint gift is over");
    const auto offers = gift.At("bpGift").AsList();
    if (index < 0 || offers == nullptr || index >= static_cast<std::int64_t>(offers->Count()))
        Fail(kNoSuchOffer, "the blueprint gift has no offer " + std::to_string(index));
    const auto bought = gift.At("p").AsList();
    for (const engine::Value& done : *bought) {
        if (done.ToInt64() == index)
            Fail(kOfferBought, "offer " + std::to_string(index) + " is bought already");
    }
    const auto offer = (*offers)[static_cast<std::size_t>(index)].AsDict();
    const ResCost price = PriceOf(*offer);
    if (price.CostValue > 0)
        ServerWallet(call).Pay({price}, true);
    ServerGoods::Grant(call, "LT", offer->At("plane").ToString(), offer->At("bp").ToInt32());
    bought->Add(index);
    StoreGift(call, std::move(gift));
}

const GameMethod kPurchaseBlueprintGift("StoreLogic:PurchaseBlueprintGift", &PurchaseBlueprintGift);
const LoginStep kRenewBlueprintGift(0, &RenewWhenDue);

} // namespace
} // namespace Zarn::Services
