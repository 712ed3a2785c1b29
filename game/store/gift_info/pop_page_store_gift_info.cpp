/*
 * Opens a pop-up that lists a set of rewards and, when buy data is given, offers them for
 * purchase. Show packs the rewards, the title and the buy action into page parameters; OnBringIn
 * unpacks them, ranks and sorts the rewards, and fills the model's rows. The two ends share
 * nothing but the parameter keys, so a key renamed on one side has to be renamed on the other.
 * OnTapPurchase runs the action that OnBringIn stored in the model, then closes the page.
 */
#include "game/store/gift_info/pop_page_store_gift_info.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ZarnGUI {
namespace {

// The order of the rows: planes first, equipment last.
constexpr std::array<std::string_view, 13> kRankKeys{"FJ",     "LT", "DD",   "JP", "chest", "R_diamond", "R_gold",
                                                     "R_CKey", "LJ", "R_T1", "MK", "R_AX",  "E"};

// Writes the fields under the keys "k1", "k2" and "amount", which GoodsOf reads back; the two
// functions have to change together.
engine::Value GoodsValue(const Zarn::RewardList& goods) {
    auto list = std::make_shared<engine::ValueList>();
    for (const Zarn::RewardContentItem& reward : goods) {
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("k1", reward.k1);
        entry->Set("k2", reward.k2);
        entry->Set("amount", reward.amount);
        list->Add(engine::Value(entry));
    }
    return engine::Value(list);
}

Zarn::RewardList GoodsOf(const engine::ValueList& list) {
    Zarn::RewardList goods;
    for (const engine::Value& entry : list) {
        // An entry that is not a dictionary is skipped, so the result can be shorter than the
        // list.
        const auto fields = entry.AsDict();
        if (fields)
            goods.emplace_back(fields->At("k1").ToString(), fields->At("k2").ToString(),
                               fields->At("amount").ToInt32());
    }
    return goods;
}

} // namespace

PopPage_StoreGiftInfoModel::PopPage_StoreGiftInfoModel(AbstractPage* page) : BaseCostModel(page) {}

void PopPage_StoreGiftInfoModel::OnTapPurchase() {
    // Forgotten before it runs, so a second tap cannot buy twice.
    const Action action = std::move(onTapPurchase);
    onTapPurchase = {};
    if (action)
        action();
    // Runs with or without an action, so a tap on a page that holds none just closes it.
    OnTapClose();
}

// Compares both the bare k1 and k1 joined to k2 with the table, and the first match gives its
// index plus one. For k1 "R" and k2 "gold" the joined key "R_gold" sits at index 6, so the rank is
// 7; k1 "E" matches by kind alone at index 12 and gives 13. A reward in neither form gets 0 and
// sorts ahead of "FJ", whose rank is 1.
std::int32_t PopPage_StoreGiftInfo::Rank(const Zarn::RewardContentItem& reward) {
    const std::string byKind = reward.k1;
    const std::string byId = reward.k1 + "_" + reward.k2;
    for (std::size_t i = 0; i < kRankKeys.size(); ++i) {
        if (kRankKeys[i] == byKind || kRankKeys[i] == byId)
            return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
}

void PopPage_StoreGiftInfo::Show(const Zarn::RewardList& goods, const std::string& title,
                                 const std::optional<Zarn::BuyData>& buyData, std::int32_t equipNat) {
    auto param = PageParam::Hash("GoodsItem", GoodsValue(goods), "equipNat", equipNat);
    if (!title.empty())
        param->Set("Title", title);
    // The presence of "BuyAction" is what puts OnBringIn in purchase mode, so neither buy key is
    // set without buy data.
    if (buyData) {
        param->Set("BuyPrice", buyData->Price.ToString());
        param->Set("BuyAction", engine::ToValue(buyData->OnClickBuy));
    }
    PageMgr::ShowPopPage("PopPage_StoreGiftInfo", param.get());
}

void PopPage_StoreGiftInfo::OnCreate() {}

void PopPage_StoreGiftInfo::OnBringIn() {
    PopPage_StoreGiftInfoModel& model = *StandardModel;
    engine::Value goodsValue;
    // Without a reward list the method leaves before it touches the model.
    if (!Param.TryGetValue("GoodsItem", goodsValue) || goodsValue.AsList() == nullptr)
        return;
    // A title is a text key, or a name already in the player's language (an equipment gift's).
    const std::string title = Param.TryGet<std::string>("Title", "GiftContent");
    model._privateTitleProperty.SetValue(
        Zarn::LanguageManager::ContainsKey(title) ? Zarn::LanguageManager::GetValue(title) : title);
    engine::Value action;
    if (Param.TryGetValue("BuyAction", action)) {
        model.SetUp(Zarn::ResCost::FromString(Param.TryGet<std::string>("BuyPrice", "")));
        model.onTapPurchase = engine::FromValue<PopPage_StoreGiftInfoModel::Action>(action);
        model._privateIsPurchasePageProperty.SetValue(true);
    } else {
        // The action and the flag are reset together, so a page reused after a purchase does not
        // keep the earlier buy action.
        model.onTapPurchase = {};
        model._privateIsPurchasePageProperty.SetValue(false);
    }
    const std::int32_t equipNat = Param.TryPopGet<std::int32_t>("equipNat", -1);
    // A copy of the rewards, so that the catalogue's own order stays as it is for its other readers.
    const Zarn::RewardList handed = GoodsOf(*goodsValue.AsList());
    // Each pair holds a rank and the reward's place in the list. Pairs compare by rank first and
    // place second, so rewards of equal rank keep the order they came in. Rewards ranked 7, 13 and
    // 1 become (1,2), (7,0), (13,1) after the sort.
    std::vector<std::pair<std::int32_t, std::size_t>> order;
    for (std::size_t i = 0; i < handed.size(); ++i)
        order.emplace_back(Rank(handed[i]), i);
    std::sort(order.begin(), order.end());
    Zarn::RewardList goods;
    for (const auto& [rank, index] : order)
        goods.push_back(handed[index]);
    auto& list = model.GoodsItemList();
    // Covers the rewards and the rows left from an earlier showing, whichever are more. With 3
    // rewards and 5 rows, rows 3 and 4 are hidden, not removed, which is why a filled row is set
    // active again.
    const int count = std::max(static_cast<int>(goods.size()), list.Count());
    for (int i = 0; i < count; ++i) {
        auto item = Zarn::UIBindingHelper::GetItem(i, list);
        if (i < static_cast<int>(goods.size())) {
            item->SetUp(goods[static_cast<std::size_t>(i)], equipNat);
            item->SetActive(true);
        } else {
            item->SetActive(false);
        }
    }
}

void PopPage_StoreGiftInfo::OnDismiss(bool destroyed) {
    Param.Clear();
}

} // namespace ZarnGUI
