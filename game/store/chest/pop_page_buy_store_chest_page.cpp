/*
 * Presents a store chest, first as a priced tile and then as a page that sells it. A tap on the
 * tile passes only the chest id to the page, which looks up everything else itself. On entry the
 * page has its model turn the player's season medals into a league and read the chest's amounts
 * for that league. The page then sizes its background from what the model found, so the model must
 * be filled first. Buying uses the price and id stored by the last fill.
 */
#include "game/store/chest/pop_page_buy_store_chest_page.h"

#include "engine/base/log.h"

#include "game/chests/chest_workflows.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/store/items/item_at.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Shows both ends even when they are equal: 100 and 120 give "100~120", 100 and 100 give
// "100~100".
std::string RangeText(const IntValueRange& range) {
    return std::to_string(range.min) + "~" + std::to_string(range.max);
}

} // namespace

ResCost SupplyBoxItem::PriceOf(std::int32_t id) {
    const ChestBasicCfgInfo* row = CfgDataCollection::GetTextCfg<ChestCfgData>()->GetChestBasicCfgInfo(id);
    // An id without a row is priced at 0 diamonds, so callers get a usable cost and need no null
    // check.
    if (row == nullptr)
        return ResCost("diamond", 0);
    return ResCost(row->priceType == "gold" ? "gold" : "diamond", row->priceValue);
}

void SupplyBoxItem::SetUp(std::int32_t id) {
    chestId = id;
    _privateItemNameProperty.SetValue(LanguageManager::GetValue("ChestName_" + std::to_string(id)));
    _privateItemIconProperty.SetValue(UIDataUtils::GetChestIcon(id));
    BaseStoreItem::SetUp(PriceOf(id), true);
}

void SupplyBoxItem::Click() {
    auto param = PageParam::Hash("ChestId", chestId);
    PageMgr::ShowPopPage("PopPage_BuyStoreChestPage", param.get());
}

PopPage_BuyStoreChestPageModel::PopPage_BuyStoreChestPageModel(AbstractPage* page) : AbstractModel(page) {}

// Sets every shown value from the id and the current medals, so it can run again for another
// chest. The league is worked out once and passed to each lookup, which keeps the amounts, the
// guaranteed rows and the league title in agreement.
void PopPage_BuyStoreChestPageModel::Fill(std::int32_t id) {
    chestId = id;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("ChestName_" + std::to_string(id)));
    _privateIconProperty.SetValue(UIDataUtils::GetChestIcon(id));
    const std::int32_t medal = ProfileMgr::Get<MedalProfile>()->GetCurrentSeasonMedal();
    // A pilot without medals stands in the first league.
    const std::int32_t league = std::max(CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(medal), 1);
    engine::Log::Debug("ChestId:" + std::to_string(id) + " Medal:" + std::to_string(medal) +
                       " LeagueLevel:" + std::to_string(league));
    const auto leagues = CfgDataCollection::GetTextCfg<ChestLeagueCfgData>();
    _privateGoldProperty.SetValue(RangeText(leagues->GetRewardGoldAmountRangeByLeague(league, id)));
    _privateChipProperty.SetValue(RangeText(leagues->GetRewardChipAmountRangeByLeague(league, id)));
    _privateBlueprintProperty.SetValue(std::to_string(leagues->GetRewardBlueprintAmountByLeague(league, id)));
    _privateLeagueStrProperty.SetValue(LocalizeUtils::GetLeagueTitle(league));
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    const auto guaranteed = chests->CalcAtLeastRewardBlueprint(id, league);
    // CalcBackgroundSize reads this flag, so it has to be set before the page is resized.
    _privateLeastShowProperty.SetValue(!guaranteed.empty());
    _privateLeastTitleProperty.SetValue(
        LeastTitleFor(leagues->GetRewardBlueprintAmountByLeague(league, id), guaranteed));
    // Counts the rows in use. A previous chest may have filled more of them, and the count tells
    // the clean-up below where the surplus starts.
    int filled = 0;
    for (const auto& [category, count] : guaranteed)
        ItemAt(_privateLeastItemList, filled++)->SetUp(category, count);
    PageHepler::RemoveMoreoutItem(filled, &_privateLeastItemList);
    _privateHasBPCardProperty.SetValue(chests->HasBpCardProb(id, league));
    // Uses the same lookup as the store tile, so both show the same price. OnTapPurchase later
    // charges the cost held here.
    _price->Refresh(SupplyBoxItem::PriceOf(id));
}

std::string
PopPage_BuyStoreChestPageModel::LeastTitleFor(std::int32_t total,
                                              const std::vector<std::pair<std::string, std::int32_t>>& guaranteed) {
    // Each class's share is rounded down, so the guaranteed rows may fall short of the whole.
    std::int32_t byClass = 0;
    for (const auto& [category, count] : guaranteed)
        byClass += count;
    // With a total of 10 and guaranteed rows of 6 and 3, byClass is 9 and rest is 1, so the
    // heading mentions 1 more. With rows of 6 and 4, rest is 0 and the plain heading is used.
    const std::int32_t rest = total - byClass;
    if (rest < 1)
        return LanguageManager::GetValue("ChestAtLeast");
    const engine::Value more(rest);
    return LanguageManager::GetValue("ChestAtLeastRest", {&more, 1});
}

void PopPage_BuyStoreChestPageModel::OnTapPurchase() {
    // Copied so that the callbacks buy the chest shown at the tap, even if Fill changes chestId
    // before they run.
    const std::int32_t id = chestId;
    PurchaseWorkflow::Inst().StartPurchase(_price->Cost(), [this, id] {
        // The server request is handed to the reward workflow as a callback instead of being sent
        // here, so the workflow decides when it runs.
        ChestWorkflows::Workflow_OpenChestReward(
            id, [id] { Client::BlockedRequest("StoreLogic:PurchaseSupplyIapChest", {engine::Value(id)}); }, {});
        OnTapClose();
    });
}

void PopPage_BuyStoreChestPageModel::ClickPropInfo() {
    auto param = PageParam::Hash("ChestId", chestId);
    PageMgr::ShowPopPage("PopPage_PropInfoPage", param.get());
}

// Works from the size stored in OnCreate, not the current one, so repeated openings do not shrink
// the page further. With an original height of 600 and a block of 150, a chest without guaranteed
// rows gets 600 - 150 - 10 = 440.
engine::Vector2 PopPage_BuyStoreChestPage::CalcBackgroundSize() const {
    const bool least = StandardModel && StandardModel->LeastShow();
    return {_originSize.x, least ? _originSize.y : _originSize.y - _atLeastHeight - _spacing};
}

// These sizes must be taken before OnBringIn first resizes the background, since later readings
// could already be reduced.
void PopPage_BuyStoreChestPage::OnCreate() {
    if (Background)
        _originSize = Background->GetSizeDelta();
    if (AtLeast)
        _atLeastHeight = AtLeast->GetSizeDelta().y;
}

void PopPage_BuyStoreChestPage::OnBringIn() {
    if (!StandardModel)
        return;
    StandardModel->Fill(Param.TryGet<std::int32_t>("ChestId", 0));
    if (Background)
        Background->SetSizeDelta(CalcBackgroundSize());
}

} // namespace ZarnGUI
