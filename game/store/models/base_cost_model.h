#pragma once

#include "engine/base/delegate.h"
#include "game/store/cost_item.h"
#include "game/store/res_cost.h"
#include "game/ui/pages/abstract_model.h"

#include <memory>
#include <optional>

namespace ZarnGUI {

/// The base of page models that show one price (`Price`), white while the player can pay it.
class BaseCostModel : public AbstractModel {
public:
    explicit BaseCostModel(AbstractPage* page);

    /// Shows the cost, or refreshes the price shown when none is given.
    void SetUp(const std::optional<Zarn::ResCost>& cost);
    void SetUp(const std::string& costType, std::int32_t costValue);
    Zarn::CostItem& Price() { return *_price; }

protected:
    std::shared_ptr<Zarn::CostItem> _price;
};

} // namespace ZarnGUI

namespace Zarn {

/// A price and what buying at it does, handed from an offer to the page that shows it.
struct BuyData {
    BuyData() = default;
    BuyData(ResCost price, engine::Delegate<void()> onClickBuy)
        : Price(std::move(price)), OnClickBuy(std::move(onClickBuy)) {}

    ResCost Price;
    engine::Delegate<void()> OnClickBuy;
};

} // namespace Zarn
