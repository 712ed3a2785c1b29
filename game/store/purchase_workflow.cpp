/*
 * Checks a price against the holdings and runs the caller's continuation now, or after the player
 * agrees to use diamonds. StartPurchase stores the price and the continuations in the singleton;
 * the page it shows calls back into OnTapTryToUseDiamond, which checks the same price again. Costs
 * travel to the page as a list of strings.
 */
#include "game/store/purchase_workflow.h"

#include "engine/reflect/convert.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace Zarn {
namespace {

engine::Value CostListValue(const std::vector<ResCost>& costs) {
    auto list = std::make_shared<engine::ValueList>();
    for (const ResCost& cost : costs)
        list->Add(engine::Value(cost.ToString()));
    return engine::Value(std::move(list));
}

// The action is emptied before it runs, because it may start another purchase that stores a new
// action in the same member; emptying it afterwards would wipe that one.
void RunOnce(PurchaseWorkflow::Action& action) {
    const PurchaseWorkflow::Action taken = action;
    action = {};
    if (taken)
        taken();
}

} // namespace

ZarnGUI::AbstractPage* PurchaseWorkflow::StartPurchase(const ResCost& price, Action success, Action diamondNotEnough,
                                                       Action cancel) {
    return StartPurchase(std::vector<ResCost>{price}, std::move(success), std::move(diamondNotEnough),
                         std::move(cancel));
}

ZarnGUI::AbstractPage* PurchaseWorkflow::StartPurchase(const std::vector<ResCost>& prices, Action success,
                                                       Action diamondNotEnough, Action cancel) {
    // Stored before the check, since the immediate success path also runs the action from the
    // member. The cancel action is not stored: it goes to the page as its close action.
    onPurchaseSuccess = std::move(success);
    onDiamondNotEnough = std::move(diamondNotEnough);
    priceList = prices;
    if (ResHelper::IsResEnough(priceList, false)) {
        CallPurchaseSuccessHandle();
        return nullptr;
    }
    std::int32_t coveredDiamond = 0;
    const std::vector<ResCost> missing = ResHelper::MissingCost(priceList, coveredDiamond);
    // Captures nothing and asks the singleton when tapped, so it acts on whichever purchase is
    // pending then.
    Action handle([] { PurchaseWorkflow::Inst().OnTapTryToUseDiamond(); });
    auto param = ZarnGUI::PageParam::Hash("missingList", CostListValue(missing), "diamond", coveredDiamond, "handle",
                                          engine::ToValue(handle), "onTapClose", engine::ToValue(cancel));
    return ZarnGUI::PageMgr::ShowTipPage(kNeedMoreMoneyPage, param.get());
}

void PurchaseWorkflow::OnTapTryToUseDiamond() {
    if (ResHelper::IsResEnough(priceList, true)) {
        CallPurchaseSuccessHandle();
        return;
    }
    // The success action is left in place here; only the not-enough action is used up.
    RunOnce(onDiamondNotEnough);
    std::int32_t coveredDiamond = 0;
    const std::int32_t needed = ResHelper::CalDiamondForMissing(ResHelper::MissingCost(priceList, coveredDiamond));
    // A diamond entry in the list makes the page take its store side instead of offering diamonds
    // again.
    auto param = ZarnGUI::PageParam::Hash("missingList", CostListValue({ResCost("diamond", needed)}));
    ZarnGUI::PageMgr::ShowTipPage(kNeedMoreMoneyPage, param.get());
}

void PurchaseWorkflow::CallPurchaseSuccessHandle() {
    RunOnce(onPurchaseSuccess);
}

} // namespace Zarn
