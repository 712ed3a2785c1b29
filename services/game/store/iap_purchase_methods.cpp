// Packages bought for money: the client hands in the sandbox store's receipt, and the package is
// granted once, through the player's package record as the store's pages read it: the diamond
// packs' first-purchase bonus, the first-purchase flag, running monthly cards and supply boxes,
// festival and upgrade-offer counts, the new-player gift, and the store chests a package holds.
#include "services/game/activities/return/return_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/platform/sandbox_store.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/store_calendar.h"
#include "services/game/store/store_records.h"
#include "services/game/teams/team_gifts.h"
#include "services/server_context.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/rpc_code.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/store/festival/iap_festival_gift_cfg_data.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// How long a bought monthly card and a bought supply box run; a purchase while one runs adds to it.
constexpr std::int64_t kCardDays = 30;
constexpr std::int64_t kBoxDays = 7;
/// The store chest a package holds opens at the lowest rank.
constexpr std::int32_t kChestRank = 1;
/// The receipts' orders already granted, kept in the record beside what the client reads.
constexpr const char* kOrders = "Orders";

std::int64_t IntOf(const engine::ValueDict& dict, const std::string& key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? static_cast<std::int64_t>(value->ToDouble()) : 0;
}

std::int64_t Seconds(engine::DateTime time) {
    return static_cast<std::int64_t>(time.ToUnixSeconds());
}

/// Adds one to a count kept under the key, and gives the count before.
std::int64_t CountUp(engine::ValueDict& counts, const std::string& key) {
    const std::int64_t before = IntOf(counts, key);
    counts.Set(key, before + 1);
    return before;
}

void Refuse(std::int32_t primaryKey, const std::string& why) {
    Fail(GameCode::kGoodsNotExist, "package " + std::to_string(primaryKey) + " " + why);
}

/// The diamond pack's bonus on this purchase, by the same rule as the pack's "first buy" tag.
std::int32_t FirstPurchaseBonus(const IAPProduct& package, const engine::ValueDict& diamondSection, std::int64_t now) {
    const std::int32_t bonus = IAP::IAPProductHelper::GetFirstPurchaseRwd(package);
    if (bonus < 1)
        return 0;
    const engine::Value* entry = diamondSection.Find(std::to_string(package.PrimaryKey));
    const auto fields = entry != nullptr ? entry->AsDict() : nullptr;
    if (fields == nullptr || IntOf(*fields, "rcv") != 1)
        return bonus;
    const std::int64_t bought = IntOf(*fields, "ft");
    const std::int64_t refresh = Seconds(IAP::IAPProductHelper::GetFirstPurchaseRefreshTime(package));
    const std::int64_t reset = Seconds(IAP::IAPProductHelper::GetFirstPurchaseLastResetTime(package));
    return (bought < refresh && now > refresh) || bought < reset ? bonus : 0;
}

/// A running package (monthly card or supply box) bought: it runs from now, or from its end when
/// it still runs.
void Extend(engine::ValueDict& section, std::int32_t primaryKey, const char* claimKey, const char* endKey,
            std::int64_t days, std::int64_t now) {
    const std::string key = std::to_string(primaryKey);
    engine::Value* entry = section.Find(key);
    auto fields = entry != nullptr && entry->AsDict() != nullptr ? std::make_shared<engine::ValueDict>(*entry->AsDict())
                                                                 : std::make_shared<engine::ValueDict>();
    const std::int64_t end = IntOf(*fields, endKey);
    if (end < now)
        fields->Set(claimKey, 0);
    fields->Set(endKey, std::max(end, now) + days * kSecondsPerDay);
    section.Set(key, engine::Value(fields));
}

void Add(engine::ValueDict& shown, const std::string& key, std::int32_t amount) {
    const engine::Value* before = shown.Find(key);
    shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + amount);
}

/// Checks the package's limit for its kind and counts the purchase in the record.
void CountPurchase(GameCall& call, StoreRecords& records, const IAPProduct& package, std::int64_t now) {
    const std::int32_t key = package.PrimaryKey;
    const std::string name = std::to_string(key);
    const std::int64_t bought = CountUp(records.Section("BuyCount"), name);
    switch (package.IAPType) {
    case IAPType::MonthlyCard:
        Extend(records.Section("MonthlyCard"), key, "RTime", "ETime", kCardDays, now);
        break;
    case IAPType::WeeklyGift:
        Extend(records.Section("WeeklyGift"), key, "t", "et", kBoxDays, now);
        break;
    case IAPType::HolidayGift: {
        IAPFestivalGiftCfgData festivals;
        festivals.LoadConfig(StoreCalendar::FestivalText(now));
        const auto at = engine::DateTime::FromUnixSeconds(static_cast<double>(now));
        const auto running =
            std::find_if(festivals.Festivals().begin(), festivals.Festivals().end(), [&](const FestivalGift& gift) {
                return gift.EffectiveAt(at) &&
                       std::find(gift.IAPGift.begin(), gift.IAPGift.end(), key) != gift.IAPGift.end();
            });
        if (running == festivals.Festivals().end())
            Fail(IapCode::Expired, "package " + name + " belongs to no running festival");
        engine::ValueDict& holiday = records.Section("HolidayGift");
        engine::Value* counts = holiday.Find("cnt");
        if (counts == nullptr || counts->AsDict() == nullptr) {
            holiday.Set("cnt", engine::Value(std::make_shared<engine::ValueDict>()));
            counts = holiday.Find("cnt");
        }
        const std::int64_t inFestival = CountUp(*counts->AsDict(), std::to_string(running->id) + "_" + name);
        if (package.LimitCnt > 0 && inFestival >= package.LimitCnt)
            Fail(IapCode::AlreadyReceived, "package " + name + " is sold out in this festival");
        break;
    }
    case IAPType::UpgradeOffer: {
        engine::ValueDict& offers = records.Section("UpgradeOffer");
        const std::int64_t offered = IntOf(offers, name);
        if (offered <= 0)
            Fail(IapCode::Expired, "upgrade offer " + name + " was never made to this player");
        engine::Value* counts = offers.Find("cnt");
        if (counts == nullptr || counts->AsDict() == nullptr) {
            offers.Set("cnt", engine::Value(std::make_shared<engine::ValueDict>()));
            counts = offers.Find("cnt");
        }
        // An offer stays the player's; its limit counts one day's purchases, as the store shows
        // it, so an offer from an earlier day starts today's count afresh.
        if (StoreRecords::ZoneDay(call.Player(), offered) != StoreRecords::ZoneDay(call.Player(), now)) {
            offers.Set(name, now);
            counts->AsDict()->Set(name, 0);
        }
        if (CountUp(*counts->AsDict(), name) >= std::max(package.LimitCnt, 1))
            Fail(IapCode::AlreadyReceived, "upgrade offer " + name + " is sold out today");
        break;
    }
    case IAPType::NewPlayerGift:
        if (bought >= 1)
            Fail(IapCode::AlreadyReceived, "new-player gift " + name + " was bought already");
        records.Record().Set("NewPlayerGift", now);
        break;
    default:
        if (package.LimitCnt > 0 && bought >= package.LimitCnt)
            Fail(IapCode::AlreadyReceived, "package " + name + " is sold out");
        break;
    }
}

// [receipt text, signature]: the package of a sandbox store receipt, granted once.
void VerifyIAPReceipt(GameCall& call) {
    const auto receipt = SandboxStore::Check(call.Server(), call.TextArg(0), call.TextArg(1));
    if (!receipt)
        Fail(IapCode::BadReceipt, "the receipt is not signed by the store");
    if (receipt->playerId != call.Player().playerId)
        Fail(IapCode::NotYours, "the receipt is another player's");
    const std::int64_t now = call.Server().Clock().NowSeconds();
    if (receipt->time > now + 60 || now - receipt->time > SandboxStore::kReceiptLifetime)
        Fail(IapCode::Expired, "the receipt has expired");
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(receipt->product);
    if (package == nullptr || package->CostDiamond > 0)
        Fail(IapCode::BadReceipt, "the receipt names no package sold for money");

    StoreRecords records(call);
    engine::ValueDict& orders = records.Section(kOrders);
    if (orders.Contains(receipt->order))
        Fail(IapCode::AlreadyReceived, "the receipt was honoured already");
    orders.Set(receipt->order, now);
    // A team gift is shared out in the buyer's team; outside a team it is refused.
    if (package->IAPType == IAPType::TeamGift)
        TeamGifts::ShareOut(call, *package);
    // The return event's investment opens its payouts.
    if (package->IAPType == IAPType::GoodFortune)
        ReturnRecord::BuyInvestment(call);

    auto shown = std::make_shared<engine::ValueDict>();
    if (package->IAPType == IAPType::Diamond) {
        engine::ValueDict& diamonds = records.Section("Diamond");
        const std::int32_t bonus = FirstPurchaseBonus(*package, diamonds, now);
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("ft", now);
        entry->Set("rcv", 1);
        diamonds.Set(std::to_string(package->PrimaryKey), engine::Value(entry));
        if (bonus > 0) {
            ServerGoods::Grant(call, "R", "diamond", bonus);
            Add(*shown, "diamond", bonus);
        }
    }
    CountPurchase(call, records, *package, now);
    for (const RewardContentItem& item : package->Res) {
        if (item.k1 == "chest") {
            // A chest waits in the store until the player opens it there.
            engine::Value* list = records.Record().Find("IAPChest");
            if (list == nullptr || list->AsList() == nullptr) {
                records.Record().Set("IAPChest", engine::Value(std::make_shared<engine::ValueList>()));
                list = records.Record().Find("IAPChest");
            }
            const auto chestId = engine::NumberParse::TryParseInt32(item.k2);
            if (!chestId)
                Refuse(package->PrimaryKey, "holds an unknown chest " + item.k2);
            for (std::int32_t i = 0; i < item.amount; ++i) {
                auto chest = std::make_shared<engine::ValueDict>();
                chest->Set("chestId", *chestId);
                chest->Set("rank", kChestRank);
                list->AsList()->Add(engine::Value(chest));
            }
            continue;
        }
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        Add(*shown, ServerGoods::ShownKey(item.k1, item.k2), item.amount);
    }
    records.Save();

    // Any purchase for money brings the first-purchase reward.
    engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    if (IntOf(etc, "BuyIAP") != 1) {
        etc.Set("BuyIAP", 1);
        ProfileJson::Write(call, "GameEtc", std::move(etc));
    }
    call.Reply().Set("IAPProduct", package->PrimaryKey);
    if (shown->Count() > 0)
        call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(shown)));
}

const GameMethod kVerifyIAPReceipt("StoreLogic:VerifyIAPReceipt", &VerifyIAPReceipt);

} // namespace
} // namespace Zarn::Services
