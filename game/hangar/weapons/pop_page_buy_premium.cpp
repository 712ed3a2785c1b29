/*
 * Fills the premium purchase page from the id in the page parameter and starts the purchase.
 * Refresh looks the id up in the premium table, keeps the row in `data` and writes the shown
 * properties and the price list from it. A tap on purchase takes its own hold on that row, closes
 * the page and gives the price to the spending flow, whose action sends the request. The reply can
 * therefore arrive when the page is dismissed or gone, and the callbacks are built for that.
 */
#include "game/hangar/weapons/pop_page_buy_premium.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/tasks/achievement_profile.h"

#include "game/core/time/time_formatter.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/progression/premium.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_BuyPremium::OnCreate() {}

void PopPage_BuyPremium::OnBringIn() {
    Refresh();
}

void PopPage_BuyPremium::OnDismiss(bool destroyed) {
    // The id is kept in Param alone, so after this the page has nothing to show until an opener
    // passes "data" again.
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_BuyPremium::Refresh() {
    engine::Value id;
    // The table is asked only when "data" is present and a number; otherwise the row is null.
    data = Param.TryGetValue("data", id) && id.IsNumber()
               ? CfgDataCollection::GetTextCfg<PremiumCfgData>()->GetPremium(id.ToInt32())
               : nullptr;
    // A refresh after OnDismiss has cleared Param ends here, with `data` null and the properties
    // left as they were.
    if (!data)
        return;
    _privateIconProperty.SetValue(UIDataUtils::GetPremiumSprite_Small(data->Id));
    _privateTitleProperty.SetValue(LocalizeUtils::GetPremiumName(data->Type));
    _privateLeftTimeProperty.SetValue(LanguageManager::GetValue("SustainTime") + ": +" +
                                      TimeFormatter::FormatTime(data->Time, TimeFormatter::TimeUnitType::t2));
    _privateAttrProperty.SetValue(LocalizeUtils::GetPremiumDesc(*data));
    int row = 0;
    for (const ResCost& cost : data->Price) {
        auto item = UIBindingHelper::GetItem(row++, _privatePriceList);
        item->SetIcon(UIDataUtils::GetCostSprite(cost.CostType, false));
        item->SetVal(cost.CostValue);
        item->SetScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        item->SetMoneyEnough(ResHelper::IsResEnough(cost, false));
    }
    // Drops rows left from a longer price: with four rows in the list and two costs now, `row` is
    // 2, so indexes 3 and 2 are removed.
    while (_privatePriceList.Count() > row)
        _privatePriceList.Remove(_privatePriceList.Count() - 1);
}

void PopPage_BuyPremium::OnTapPurchase() {
    // The copy keeps the row alive for the callbacks, since a Refresh in the meantime can replace
    // `data` or set it to null.
    const std::shared_ptr<const Premium> row = data;
    if (!row)
        return;
    OnTapClose();
    engine::Ref<PopPage_BuyPremium> self(this);
    PurchaseWorkflow::Inst().StartPurchase(row->Price, PurchaseWorkflow::Action([self, row] {
                                               AsyncRPCExtensions::OnRequestSuccess(
                                                   PremiumsProfile::PurchasePremium(row->Id),
                                                   [self](const JsonRPCResult&) {
                                                       // Achievements are refreshed whether or not the page
                                                       // still exists; only the page's own refresh depends
                                                       // on `self`.
                                                       ProfileMgr::Get<AchievementProfile>()->RefreshAchievement();
                                                       if (PopPage_BuyPremium* page = self.Get())
                                                           page->Refresh();
                                                   });
                                           }));
}

} // namespace ZarnGUI
