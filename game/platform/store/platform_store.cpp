/*
 * Writes money prices in the player's language and carries a purchase from the payment page to the
 * grant. Buy only opens the page; Pay then makes two requests in sequence, the second starting
 * from the first one's answer. The checkout yields a receipt and its signature, and the game
 * server must accept both before the purchase counts as granted. A failure at either step ends in
 * the same refusal.
 */
#include "game/platform/store/platform_store.h"

#include "game/core/text/number_text.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <memory>

namespace Zarn {

std::string PlatformStore::PriceText(const IAPProduct& package) {
    return PriceText(package.Price_CNY);
}

std::string PlatformStore::PriceText(double amount) {
    return LanguageManager::GetValue("StorePrice", NumberText::Decimal(amount, 2));
}

std::string PlatformStore::BuyText(const IAPProduct& package) {
    return LanguageManager::GetValue("BuyForPrice", PriceText(package));
}

void PlatformStore::Buy(std::int32_t primaryKey) {
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    // Packages that cost diamonds are not sold for money, so they open no payment page.
    if (package == nullptr || package->CostDiamond > 0)
        return;
    // PopPage_SandboxPay::OnBringIn looks the key up under this same name, so the two must change
    // together.
    auto param = ZarnGUI::PageParam::Hash("PrimaryKey", primaryKey);
    ZarnGUI::PageMgr::ShowPopPage(kPayPage, param.get());
}

void PlatformStore::Pay(std::int32_t primaryKey, std::function<void(bool)> done) {
    // Held by shared pointer because the refusal and the grant handler both need the continuation
    // after Pay has returned. The function inside may be empty, which is why it is tested before
    // each call.
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto refused = [finish] {
        ZarnGUI::TipsMgr::Inst()->Create("SandboxRefused", UIDataUtils::RED_TXT_COLOR);
        if (*finish)
            (*finish)(false);
    };
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest("SandboxStore:Checkout", {engine::Value(primaryKey)}),
        [primaryKey, finish, refused](const JsonRPCResult& checkout) {
            const engine::Value* receipt = checkout.TryGetValue("Receipt");
            const engine::Value* signature = checkout.TryGetValue("ReceiptSignature");
            // A checkout that succeeds but lacks the receipt or its signature is also refused,
            // since there would be nothing to verify.
            if (!checkout.Success() || receipt == nullptr || signature == nullptr) {
                refused();
                return;
            }
            AsyncRPCExtensions::OnRequestCompleted(
                Client::BlockedRequest("StoreLogic:VerifyIAPReceipt", {*receipt, *signature}),
                [primaryKey, finish, refused](const JsonRPCResult& grant) {
                    if (!grant.Success()) {
                        refused();
                        return;
                    }
                    // Rewards that arrive at once show on the reward page; a card or a box that
                    // now runs says so in a tip.
                    if (!grant.ContainsKey("_EtcRwd"))
                        ZarnGUI::TipsMgr::Inst()->Create("SandboxGranted", engine::Color::Clear(),
                                                         {LocalizeUtils::GetIAPName(primaryKey)});
                    if (*finish)
                        (*finish)(true);
                });
        });
}

} // namespace Zarn
