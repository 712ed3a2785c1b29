#pragma once

#include "engine/base/delegate.h"
#include "game/core/base/singleton.h"
#include "game/store/res_cost.h"

#include <vector>

namespace ZarnGUI {
class AbstractPage;
}

namespace Zarn {

/// The one way a feature spends the player's resources. The feature hands over its price and the
/// continuation that sends its own request; when the player can pay, the continuation runs at
/// once, otherwise the missing-resources page offers to cover the shortfall with diamonds (the
/// server makes up the difference by the store's formula) or to visit the store. The flow sends
/// nothing itself. One purchase is pending at a time; a new start replaces it.
class PurchaseWorkflow : public Singleton<PurchaseWorkflow> {
public:
    using Action = engine::Delegate<void()>;

    static constexpr const char* kNeedMoreMoneyPage = "PopPage_NeedMoreMoney";

    /// The shared instance, declared here so that scripts reach it.
    static PurchaseWorkflow& Inst() { return Singleton<PurchaseWorkflow>::Inst(); }

    /// The missing-resources page when it is shown, else null.
    ZarnGUI::AbstractPage* StartPurchase(const ResCost& price, Action success = {}, Action diamondNotEnough = {},
                                         Action cancel = {});
    ZarnGUI::AbstractPage* StartPurchase(const std::vector<ResCost>& prices, Action success = {},
                                         Action diamondNotEnough = {}, Action cancel = {});
    /// The page's use-diamond choice: the continuation when diamonds now cover everything,
    /// otherwise the page again, asking for the diamonds still needed.
    void OnTapTryToUseDiamond();
    /// Runs the continuation once and forgets it.
    void CallPurchaseSuccessHandle();

    const std::vector<ResCost>& PriceList() const { return priceList; }

private:
    Action onPurchaseSuccess;
    Action onDiamondNotEnough;
    std::vector<ResCost> priceList;
};

} // namespace Zarn
