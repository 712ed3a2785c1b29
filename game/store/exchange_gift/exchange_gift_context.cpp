/*
 * Shows exchange and blueprint-book gifts and carries a purchase from the tap to the reward
 * display. A gift item combines the catalogue package with the player's bought count, then passes
 * only the package key to the confirmation page, which looks up package and count again.
 * Confirming goes through the diamond cost check, the server request and its reply. Those
 * callbacks may run after the page has gone, so they hold their own package and test the page
 * before touching it.
 */
#include "game/store/exchange_gift/exchange_gift_context.h"

#include "engine/base/formatter.h"
#include "game/chests/chest_workflows.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <array>

namespace ZarnGUI {
namespace {

using namespace Zarn;

// The place in this array is the display order, compared with a reward's k2: "LTZHK_C" ranks 0,
// "gold" 10 and "diamond" 11. Moving an entry changes the order of the rewards on each gift.
constexpr std::array<std::string_view, 12> kSortIndexList{"LTZHK_C", "LTZHK_B", "LTZHK_A", "LTZHK_S",
                                                          "LTJZ_C",  "LTJZ_B",  "LTJZ_A",  "LTJZ_S",
                                                          "LTJZ_RY", "CJJB",    "gold",    "diamond"};

int SortIndex(const RewardContentItem& reward) {
    for (std::size_t i = 0; i < kSortIndexList.size(); ++i) {
        if (kSortIndexList[i] == reward.k2)
            return static_cast<int>(i);
    }
    // A reward missing from the list ranks -1 and so sorts ahead of all the listed ones.
    return -1;
}

// The gift the player bought of a package, among the exchange gifts or else the blueprint-book ones.
std::shared_ptr<ExchangeGift> GiftOf(std::int32_t primaryKey) {
    const auto profile = ProfileMgr::Get<ExchangeGiftProfile>();
    // The exchange set is asked first, so it wins if a key is in both sets. Null means neither set
    // has the key.
    if (auto gift = profile->GetGift(primaryKey))
        return gift;
    return profile->GetBpGift(primaryKey);
}

} // namespace

// The more there is to show, the smaller the icons. Up to two gifts always give 0.45; with three
// gifts, three rewards give 0.4 and four give 0.3.
float ExchangeGiftContext::GetRewardIconScale(int gifts, int rewards) {
    if (gifts < 3)
        return 0.45f;
    return rewards > 3 ? 0.3f : 0.4f;
}

void ExchangeGiftContext::SetUp(const ExchangeGift& gift, int giftsInSection) {
    product = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(gift.primaryKey);
    _privateItemNameProperty.SetValue(LocalizeUtils::GetIAPName(gift.primaryKey));
    // For an unknown key only the name is set. The product member is already null by now, so Click
    // opens no page.
    if (!product)
        return;
    const std::int32_t limit = product->LimitCnt;
    // A limit of 0 means unlimited. With a limit of 3, two purchases still allow another and three
    // do not.
    _privateCanBuyProperty.SetValue(limit == 0 || gift.boughtCnt < limit);
    _privatePriceProperty.SetValue(std::to_string(product->CostDiamond));
    // With a limit of 3 and one purchase the tip gets 2 left of 3. The clamp keeps the number left
    // from going below 0 when the count exceeds the limit.
    if (limit < 1)
        _privateBuyTipProperty.SetValue("");
    else if (gift.boughtCnt == limit)
        _privateBuyTipProperty.SetValue(LanguageManager::GetValue("SoldOut"));
    else
        _privateBuyTipProperty.SetValue(
            LanguageManager::GetValue("PackagePurchaseLimit", std::clamp(limit - gift.boughtCnt, 0, limit), limit));
    const std::string scale = engine::Formatter::FormatValue(engine::Value(product->Scale), "");
    // The factor doubles as a text key; without such a text the bare number is shown.
    _privateScaleProperty.SetValue(LanguageManager::ContainsKey(scale) ? LanguageManager::GetValue(scale) : scale);
    // A sorted copy: the catalogue's own order stays for its other readers.
    std::vector<RewardContentItem> rewards = product->GetIAPResAsList();
    std::sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return SortIndex(a) < SortIndex(b); });
    const float s = GetRewardIconScale(giftsInSection, static_cast<int>(rewards.size()));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto item = UIBindingHelper::GetItem(static_cast<int>(i), _privateRewardList);
        item->_privateRewardIconProperty.SetValue(UIDataUtils::GetRewardIcon(rewards[i]));
        item->_privateAmtProperty.SetValue(rewards[i].amount);
        item->_privateNameProperty.SetValue(LocalizeUtils::GetRewardResName(rewards[i]));
        item->_privateIconScaleProperty.SetValue(engine::Vector3(s, s, s));
        item->_privateParticleNameProperty.SetValue(UIDataUtils::GetParticleName(rewards[i].k2));
    }
    // Removes rewards left from an earlier SetUp with a longer list.
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &_privateRewardList);
}

void ExchangeGiftContext::Click() {
    if (!_privateCanBuyProperty.Value) {
        TipsMgr::Inst()->Create("SoldOut", engine::Color::Clear());
        return;
    }
    // A gift behind the level gate ignores the tap without a tip. The gate applies only where
    // needLevelRequire has been set.
    if ((needLevelRequire && !ProfileMgr::Get<ExchangeGiftProfile>()->IsOpen()) || !product)
        return;
    PageMgr::ShowTipPage("PopPage_ExchangeGiftConfirmPage", PageParam::Hash("product", product->PrimaryKey).get());
}

void PopPage_ExchangeGiftConfirmPage::OnCreate() {}

void PopPage_ExchangeGiftConfirmPage::OnBringIn() {
    const std::int32_t key = Param.TryPopGet<std::int32_t>("product", 0);
    product = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(key);
    // With no product the page stays unfilled, and OnTapPurchase does nothing for the same reason.
    if (!product)
        return;
    _privateTitleProperty.SetValue(LocalizeUtils::GetIAPName(key));
    const auto& rewards = product->GetIAPResAsList();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto item = UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList);
        item->_privateIconProperty.SetValue(UIDataUtils::GetRewardIcon(rewards[i]));
        item->_privateTimeProperty.SetValue(rewards[i].amount);
        item->_privateNameProperty.SetValue(LocalizeUtils::GetRewardResName(rewards[i]));
    }
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &_privateItemList);
    // A blueprint-book gift is found among its own set, so its purchases left show too.
    const auto gift = GiftOf(key);
    // 0 stands for three cases: nothing left, no limit, or no record of the gift. With a limit of
    // 5 and two purchases it is 3.
    _privateLeftStockProperty.SetValue(gift && product->LimitCnt > 0 ? std::max(0, product->LimitCnt - gift->boughtCnt)
                                                                     : 0);
    _privateCostValueProperty.SetValue(product->CostDiamond);
    _privateMoneyEnoughProperty.SetValue(ResHelper::IsResEnough("diamond", product->CostDiamond, false));
}

void PopPage_ExchangeGiftConfirmPage::OnTapPurchase() {
    // _purchasing is true from the sending of the request to its reply, and taps in between are
    // dropped.
    if (!product || _purchasing)
        return;
    // The callbacks keep this copy, so they charge for, request and show the same package even if
    // the page's product changes meanwhile.
    const auto package = product;
    const engine::Ref<PopPage_ExchangeGiftConfirmPage> self(this);
    PurchaseWorkflow::Inst().StartPurchase(ResCost("diamond", package->CostDiamond), [self, package] {
        if (self)
            self->_purchasing = true;
        AsyncRPCExtensions::OnRequestCompleted(
            Client::BlockedRequest("StoreLogic:PurchaseExchangeGift", {engine::Value(package->PrimaryKey)}),
            [self, package](const JsonRPCResult& reply) {
                // Cleared before the success test, so that the player can try again after a failed
                // request.
                if (self)
                    self->_purchasing = false;
                if (!reply.Success())
                    return;
                if (self)
                    self->Hide(false);
                // Outside the test of self on purpose: the rewards of a successful purchase are
                // shown even if the page has closed.
                ChestWorkflows::Workflow_ShowRewardBalance(package->GetIAPResAsList(), {});
            });
    });
}

void PopPage_ExchangeGiftConfirmPage::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
