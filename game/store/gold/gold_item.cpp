/*
 * Fills a gold package's store item from its table row and carries a tap through to the reward.
 * The tap opens the purchase page with an action; that action enters the spending flow, which then
 * sends the exchange request, and a successful reply shows the gold.
 */
#include "game/store/gold/gold_item.h"

#include "game/chests/chest_workflows.h"
#include "game/net/client.h"
#include "game/store/gold/pop_page_buy_gold_page.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

void GoldItem::SetUp(const std::string& packageId, const GoldExchange& row) {
    id = packageId;
    _privateItemAmountProperty.SetValue(row.gold);
    BaseStoreItem::SetUp(ResCost("diamond", row.diamond), true);
    // The id picks both the picture and the name: id "3" looks up the text "Gold_3".
    _privateItemIconProperty.SetValue(UIDataUtils::GetGoldSprite(id));
    _privateItemNameProperty.SetValue(LanguageManager::GetValue("Gold_" + id));
}

void GoldItem::Click() {
    // The action holds copies, not the item, so refilling this item for another package cannot
    // change what is bought.
    const std::string packageId = id;
    const ResCost price = Price().Cost();
    const std::int32_t gold = ItemAmount();
    auto param = ZarnGUI::PopPage_BuyGoldPage::HashParam(
        ItemName(), ItemIcon(), gold, price, [packageId, price, gold] { Purchase(packageId, price, gold); });
    ZarnGUI::PageMgr::ShowPopPage("PopPage_BuyGoldPage", param.get());
}

void GoldItem::Purchase(const std::string& packageId, const ResCost& price, std::int32_t gold) {
    PurchaseWorkflow::Inst().StartPurchase(
        {price},
        [packageId, gold] {
            // The reward is shown only after the server accepts. Its amount is the one read at the
            // tap, not one taken from the reply.
            AsyncRPCExtensions::OnRequestSuccess(
                Client::BlockedRequest("StoreLogic:GoldExchange", {engine::Value(packageId)}),
                [gold](const JsonRPCResult&) {
                    ChestWorkflows::Workflow_ShowRewardBalance({RewardContentItem("R", "gold", gold)}, {});
                });
        },
        {}, {});
}

} // namespace Zarn
