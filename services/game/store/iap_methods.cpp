// The store's claims and its purchases with in-game currency: gold packages, VIP, the daily
// claims of monthly cards and weekly supply boxes, the first-purchase plane, the free festival
// gift, and store chests, bought or granted. Packages sold for money are granted against the
// sandbox store's receipts (iap_purchase_methods.cpp).
#include "services/game/chests/battle_chest_award.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/game/store/store_calendar.h"
#include "services/game/store/store_records.h"
#include "services/server_context.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/rpc_code.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/store/festival/iap_festival_gift_cfg_data.h"
#include "game/store/gold/gold_exchange_cfg_data.h"
#include "game/store/vip/vip_cfg_data.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Zarn::Services {
namespace {

/// Refusals that the store's pages explain.
constexpr std::int32_t kAlreadyReceived = IapCode::AlreadyReceived;
constexpr std::int32_t kNotYours = IapCode::NotYours;
constexpr std::int32_t kExpired = IapCode::Expired;

constexpr std::array<const char*, 2> kFirstPurchasePlanes{"A301", "A302"};
constexpr double kSecondsPerDay = 86400.0;

std::int64_t Now(GameCall& call) {
    return call.Server().Clock().NowSeconds();
}

std::int64_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? static_cast<std::int64_t>(value->ToDouble()) : 0;
}

/// Adds rewards to what the player holds and answers them as the reward line the client shows.
void Grant(GameCall& call, const std::vector<RewardContentItem>& rewards) {
    auto shown = std::make_shared<engine::ValueDict>();
    ServerWallet wallet(call);
    for (const auto& reward : rewards) {
        if (reward.k1 != "R" && reward.k1 != "LJ")
            continue; // the claims here give resources and parts only
        wallet.Add({reward.k2, reward.amount});
        const engine::Value* before = shown->Find(reward.k2);
        shown->Set(reward.k2, (before != nullptr ? before->ToInt32() : 0) + reward.amount);
    }
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(shown)));
}

std::shared_ptr<const IAPProduct> Package(std::int32_t primaryKey) {
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    if (package == nullptr)
        Fail(GameCode::kGoodsNotExist, "package " + std::to_string(primaryKey) + " is not in the catalogue");
    return package;
}

/// A daily claim of a running package of the kind, recorded in its section: refused when the
/// package is of another kind, not the player's, has run out or was claimed today at the player's
/// zone; otherwise its last claim becomes now.
std::shared_ptr<const IAPProduct> ClaimDaily(GameCall& call, std::int32_t primaryKey, IAPType kind, const char* section,
                                             const char* claimKey, const char* endKey) {
    const auto package = Package(primaryKey);
    const std::string key = std::to_string(primaryKey);
    if (package->IAPType != kind)
        Fail(GameCode::kDataError, "package " + key + " is not a " + section);
    StoreRecords records(call);
    engine::Value* entry = records.Section(section).Find(key);
    if (entry == nullptr || entry->AsDict() == nullptr)
        Fail(kNotYours, "package " + key + " is not the player's");
    engine::ValueDict& fields = *entry->AsDict();
    const std::int64_t now = Now(call);
    if (IntOf(fields, endKey) < now)
        Fail(kExpired, "package " + key + " has run out");
    const std::int64_t last = IntOf(fields, claimKey);
    if (last > 0 && StoreRecords::ZoneDay(call.Player(), last) == StoreRecords::ZoneDay(call.Player(), now))
        Fail(kAlreadyReceived, "package " + key + " was claimed today already");
    fields.Set(claimKey, now);
    records.Save();
    return package;
}

// [package id].
void ExchangeGold(GameCall& call) {
    const std::string& id = call.TextArg(0);
    const GoldExchange* row = CfgDataCollection::GetTextCfg<GoldExchangeCfgData>()->Find(id);
    if (row == nullptr || row->gold < 1)
        Fail(GameCode::kGoodsNotExist, "gold package " + id + " is not on sale");
    ServerWallet wallet(call);
    wallet.Pay({{"diamond", row->diamond}}, false);
    wallet.Add({"gold", row->gold});
}

// [VIP id].
void PurchaseVip(GameCall& call) {
    const auto id = call.Int32Arg(0);
    const VipCfgInfo* row = CfgDataCollection::GetTextCfg<VipCfgData>()->GetVipCfgInfo(id);
    if (row == nullptr || row->sustain <= 0.0)
        Fail(GameCode::kGoodsNotExist, "VIP offer " + std::to_string(id) + " is not on sale");
    ServerWallet(call).Pay({row->price}, true);
    const std::int64_t now = Now(call);
    const engine::Value* current = call.Player().profile.Find("Vip");
    const std::int64_t ends =
        current != nullptr && current->IsNumber() ? static_cast<std::int64_t>(current->ToDouble()) : 0;
    // Time bought while VIP runs is added to what is left.
    call.SetProfile("Vip", std::max(ends, now) + static_cast<std::int64_t>(row->sustain));
    call.Reply().Set("_PVip", static_cast<std::int32_t>(row->sustain / kSecondsPerDay));
}

// [chest id]: a store chest that a purchase brought, opened.
void OpenIAPChest(GameCall& call) {
    const auto chestId = call.Int32Arg(0);
    StoreRecords records(call);
    engine::Value* list = records.Record().Find("IAPChest");
    const auto chests = list != nullptr ? list->AsList() : nullptr;
    if (chests == nullptr)
        Fail(kNotYours, "no store chest " + std::to_string(chestId) + " waits for the player");
    std::int32_t rank = -1;
    for (std::size_t i = chests->Count(); i-- > 0;) {
        const auto entry = (*chests)[i].AsDict();
        if (entry != nullptr && IntOf(*entry, "chestId") == chestId) {
            rank = static_cast<std::int32_t>(IntOf(*entry, "rank"));
            chests->RemoveAt(i);
            break;
        }
    }
    if (rank < 0)
        Fail(kNotYours, "no store chest " + std::to_string(chestId) + " waits for the player");
    const engine::ValueDict reward = BattleChestAward::GrantContents(call, chestId, std::max(rank, 1));
    records.Save();
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
}

// [package id]: the day's supply of a running weekly box.
void ReceiveWeeklyGift(GameCall& call) {
    const auto package = ClaimDaily(call, call.Int32Arg(0), IAPType::WeeklyGift, "WeeklyGift", "t", "et");
    Grant(call, IAP::IAPProductHelper::GetDailyIAPResAsArray(*package));
}

// [package id]: the day's diamonds of a running monthly card.
void ReceiveMonthlyReward(GameCall& call) {
    const auto package = ClaimDaily(call, call.Int32Arg(0), IAPType::MonthlyCard, "MonthlyCard", "RTime", "ETime");
    // The amount the card's page shows: its own diamonds, or its daily ones when it has none.
    const auto diamonds = package->GetIAPRes("R", "diamond");
    ServerWallet(call).Add({"diamond", diamonds ? diamonds->amount : 0});
}

// [plane code]: one of the two first-purchase planes, once.
void ReceiveFirstPurchaseIAPReward(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    if (std::find(kFirstPurchasePlanes.begin(), kFirstPurchasePlanes.end(), planeCode) == kFirstPurchasePlanes.end())
        Fail(GameCode::kDataError, "plane " + planeCode + " is not a first-purchase reward");
    engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    if (IntOf(etc, "BuyIAP") != 1)
        Fail(GameCode::kFuncUnlock, "the account holds no purchase that brings the reward");
    const engine::Value* soldValue = etc.Find("sellPlane");
    const auto sold = soldValue != nullptr ? soldValue->AsDict() : nullptr;
    for (const char* plane : kFirstPurchasePlanes) {
        if (OwnedPlanes::Owns(call.Player(), plane) || (sold != nullptr && sold->Contains(plane)))
            Fail(kAlreadyReceived, "the first-purchase plane was received already");
    }
    engine::ValueList planes = ProfileJson::ReadList(call.Player().profile, "OwnerPlanes");
    planes.Add(planeCode);
    ProfileJson::Write(call, "OwnerPlanes", std::move(planes));
    call.Reply().Set("PlaneCode", planeCode);
}

// [festival id]: the running festival's free gift, once a festival.
void ReceiveFestivalGiftFree(GameCall& call) {
    const auto festivalId = call.Int32Arg(0);
    const std::int64_t now = Now(call);
    IAPFestivalGiftCfgData festivals;
    festivals.LoadConfig(StoreCalendar::FestivalText(now));
    const auto at = engine::DateTime::FromUnixSeconds(static_cast<double>(now));
    const auto found = std::find_if(festivals.Festivals().begin(), festivals.Festivals().end(),
                                    [&](const FestivalGift& festival) { return festival.id == festivalId; });
    if (found == festivals.Festivals().end() || !found->EffectiveAt(at) || !found->hasFreeGift)
        Fail(kExpired, "festival " + std::to_string(festivalId) + " has no free gift now");
    StoreRecords records(call);
    engine::ValueDict& received = records.Section("RcvFFG");
    const std::string key = std::to_string(festivalId);
    if (const engine::Value* count = received.Find(key); count != nullptr && count->ToInt32() >= 1)
        Fail(kAlreadyReceived, "the free gift of festival " + key + " was received already");
    received.Set(key, 1);
    records.Save();
    const auto misc = CfgDataCollection::GetMiscCfgData();
    Grant(call, {RewardContentItem("R", "diamond", misc->FreeFestivalGiftDiamond()),
                 RewardContentItem("R", "gold", misc->FreeFestivalGiftGold())});
}

// [chest id]: a supply chest of the store, bought and opened at once.
void PurchaseSupplyIapChest(GameCall& call) {
    const auto chestId = call.Int32Arg(0);
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    const ChestBasicCfgInfo* row = chests->GetChestBasicCfgInfo(chestId);
    if (row == nullptr || row->tag != "iap" || row->priceValue < 1)
        Fail(GameCode::kGoodsNotExist, "chest " + std::to_string(chestId) + " is not on sale");
    // Any price type other than gold is charged as diamonds, as the client shows it.
    const ResCost price(row->priceType == "gold" ? "gold" : "diamond", row->priceValue);
    ServerWallet(call).Pay({price}, true);
    const engine::ValueDict reward = BattleChestAward::GrantContents(call, chestId, BattleChestAward::League(0));
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
}

const GameMethod kGoldExchange("StoreLogic:GoldExchange", &ExchangeGold);
const GameMethod kPurchaseVip("StoreLogic:PurchaseVip", &PurchaseVip);
const GameMethod kOpenIAPChest("StoreLogic:OpenIAPChest", &OpenIAPChest);
const GameMethod kReceiveWeeklyGift("StoreLogic:ReceiveWeeklyGift", &ReceiveWeeklyGift);
const GameMethod kReceiveMonthlyReward("StoreLogic:ReceiveMonthlyReward", &ReceiveMonthlyReward);
const GameMethod kReceiveFirstPurchaseIAPReward("StoreLogic:ReceiveFirstPurchaseIAPReward",
                                                &ReceiveFirstPurchaseIAPReward);
const GameMethod kReceiveFestivalGiftFree("StoreLogic:ReceiveFestivalGiftFree", &ReceiveFestivalGiftFree);
const GameMethod kPurchaseSupplyIapChest("StoreLogic:PurchaseSupplyIapChest", &PurchaseSupplyIapChest);

} // namespace
} // namespace Zarn::Services
