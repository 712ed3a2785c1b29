// The player's daily market: drawn once a player-zone day from the "marketGoods" table, one entry
// per slot, and bought from at a price that grows with every purchase of an entry.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/rpc_code.h"
#include "game/store/market/market_goods_cfg_data.h"
#include "game/store/market/market_profile.h"
#include "game/store/res_helper.h"

#include <random>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kSoldOut = RPCCode::PurchaseTimeExceed;
// The top rarity is both the highest level RollEquipment accepts and the one level that gets a
// nature.
constexpr std::int32_t kHighestRarity = 3;
constexpr std::int32_t kNatures = 4;

// Missing text, text that does not parse and JSON that is not an object all give an empty market,
// so a purchase then fails as goods not found.
engine::ValueDict StoredMarket(const PlayerRecord& player) {
    const engine::Value* text = player.profile.Find("MarketCurList");
    if (text == nullptr)
        return {};
    const auto parsed = engine::Json::TryParse(text->ToString());
    return parsed && parsed->AsDict() ? *parsed->AsDict() : engine::ValueDict();
}

void StoreMarket(GameCall& call, const engine::ValueDict& market) {
    call.SetProfile("MarketCurList",
                    engine::Value(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(market)))));
}

// -1 stands for a market never drawn or a draw time that is not a number; IsDue takes a time below
// zero as due.
double DrawTime(const PlayerRecord& player) {
    const engine::Value* id = player.profile.Find("MarketCurID");
    return id != nullptr && id->IsNumber() ? id->ToDouble() : -1.0;
}

// Compares calendar days, not elapsed time: with a zone offset of 28800, a market drawn at 57599
// (day 0) is due again at 57600 (day 1). A draw time on a later day than now is due as well.
bool IsDue(const PlayerRecord& player, double now) {
    const double drawn = DrawTime(player);
    return drawn < 0 || PlayerDay::DayOf(player, drawn) != PlayerDay::DayOf(player, now);
}

/// One entry per slot, by weight among the rows of the slot not drawn yet; the same player draws
/// the same market on the same day.
void Draw(GameCall& call, double now) {
    PlayerRecord& player = call.Player();
    const auto table = CfgDataCollection::GetTextCfg<MarketGoodsCfgData>();
    // The seed holds nothing but the player and the day: player 2 on day 20000 gets 15838 + 20000
    // = 35838. Drawing again on that day repeats the picks as long as the table is the same.
    std::mt19937 random(static_cast<std::uint32_t>(player.playerId * 7919 + PlayerDay::DayOf(player, now)));
    engine::ValueDict market;
    for (const std::int32_t slot : table->Slots()) {
        std::vector<const MarketGoods*> rows;
        std::int32_t total = 0;
        for (const MarketGoods& row : table->Goods()) {
            // The market is keyed by row key, so a key taken by an earlier slot is left out here;
            // otherwise Set below would overwrite that entry.
            if (row.slot == slot && !market.Contains(row.key)) {
                rows.push_back(&row);
                total += row.weight;
            }
        }
        if (rows.empty())
            continue;
        // A pick from 0 to total - 1 is walked down the weights. With weights 5, 3 and 2, a pick
        // of 6 passes the first row, becomes 1 and falls within the second row's 3.
        std::int32_t pick = std::uniform_int_distribution<std::int32_t>(0, total - 1)(random);
        const MarketGoods* chosen = rows.back();
        for (const MarketGoods* row : rows) {
            if (pick < row->weight) {
                chosen = row;
                break;
            }
            pick -= row->weight;
        }
        // Price and stock are copied from the table, so purchases follow the values of the draw.
        // "rec" counts purchases of the entry. MarketPurchase reads these same keys, so their
        // spelling must match on both sides.
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("stock", chosen->stock);
        entry->Set("amout", chosen->amout);
        entry->Set("costType", chosen->costType);
        entry->Set("cost", chosen->cost);
        entry->Set("rec", 0);
        market.Set(chosen->key, engine::Value(entry));
    }
    StoreMarket(call, market);
    // The draw time is what IsDue checks, so it is stored along with each new market.
    call.SetProfile("MarketCurID", static_cast<double>(static_cast<std::int64_t>(now)));
}

// At login a market already drawn today is left alone, which keeps its purchase counts.
void DrawWhenDue(GameCall& call) {
    const auto now = static_cast<double>(call.Server().Clock().NowSeconds());
    if (IsDue(call.Player(), now))
        Draw(call, now);
}

// An equipment entry names a kind and a rarity, or "ALL" for any rarity: the piece itself is
// rolled here, with a nature for the highest rarity.
std::string RollEquipment(const std::string& objectId, std::mt19937& random) {
    const std::size_t split = objectId.find('_');
    const std::string code = objectId.substr(0, split);
    const std::string levelText = split == std::string::npos ? std::string() : objectId.substr(split + 1);
    std::int32_t level = levelText == "ALL" ? std::uniform_int_distribution<std::int32_t>(1, kHighestRarity)(random)
                                            : std::atoi(levelText.c_str());
    // An id without '_' or with a rarity that is not a number reads as level 0 and fails here.
    if (level < 1 || level > kHighestRarity)
        Fail(GameCode::kGoodsNotExist, "no equipment " + objectId + " is on sale");
    const std::int32_t nature =
        level == kHighestRarity ? std::uniform_int_distribution<std::int32_t>(1, kNatures)(random) : 0;
    return code + "_" + std::to_string(level) + "_1_1_" + std::to_string(nature);
}

void MarketFresh(GameCall& call) {
    const auto now = static_cast<double>(call.Server().Clock().NowSeconds());
    if (IsDue(call.Player(), now)) {
        Draw(call, now);
        return;
    }
    // Asked again on the same day: the day's market, unchanged, so a refresh never restocks it.
    StoreMarket(call, StoredMarket(call.Player()));
    // The first draw time is written back instead of the present time, so asking again does not
    // move it.
    call.SetProfile("MarketCurID", DrawTime(call.Player()));
}

// Checks the entry and its stock, takes the price, hands out the goods and then counts the
// purchase.
void MarketPurchase(GameCall& call) {
    const std::string& itemId = call.TextArg(0);
    engine::ValueDict market = StoredMarket(call.Player());
    engine::Value* found = market.Find(itemId);
    const auto entry = found != nullptr ? found->AsDict() : nullptr;
    // The id splits at its first dash into a market class and an object id: "X-A_ALL" gives "X"
    // and "A_ALL".
    const std::size_t dash = itemId.find('-');
    if (entry == nullptr || dash == std::string::npos)
        Fail(GameCode::kGoodsNotExist, itemId + " is not in today's market");
    const std::int32_t stock = entry->At("stock").ToInt32();
    const std::int32_t rec = entry->At("rec").ToInt32();
    // Checked before payment, so a sold-out entry costs nothing.
    if (rec >= stock)
        Fail(kSoldOut, itemId + " is sold out");
    const std::int32_t cost = entry->At("cost").ToInt32();
    // The price grows by the base cost with each purchase: at cost 50 with two bought already, the
    // third costs 150. A cost of 0 skips payment. The true lets diamonds cover what is short of
    // another resource.
    if (cost > 0)
        ServerWallet(call).Pay({{ResHelper::UnifyResId(entry->At("costType").ToString()), cost * (rec + 1)}}, true);
    const std::string mainClass = itemId.substr(0, dash);
    const std::string objectId = itemId.substr(dash + 1);
    const std::string k1 = MarketProfile::MarketClass2RewardContentItemK1(mainClass);
    const std::int32_t amount = entry->At("amout").ToInt32();
    if (k1 == "E") {
        std::mt19937 random(static_cast<std::uint32_t>(call.Server().Clock().NowMs() ^ call.Player().playerId));
        // The piece is rolled once, outside the loop, so all copies of one purchase are alike and
        // the single id in the reply describes each of them.
        const std::string piece = RollEquipment(objectId, random);
        for (std::int32_t i = 0; i < amount; ++i)
            ServerGoods::GrantEquipment(call, piece);
        call.Reply().Set("MarketPurchaseEquip", piece);
    } else {
        ServerGoods::Grant(call, k1, objectId, amount);
    }
    // The entry is the dictionary held inside the market, so this count is saved with the market
    // below.
    entry->Set("rec", rec + 1);
    StoreMarket(call, market);
}

const GameMethod kMarketFresh("StoreLogic:MarketFresh", &MarketFresh);
const GameMethod kMarketPurchase("StoreLogic:MarketPurchase", &MarketPurchase);
const LoginStep kDrawMarket(0, &DrawWhenDue);

} // namespace
} // namespace Zarn::Services
