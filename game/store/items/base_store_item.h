#pragma once

#include "game/store/cost_item.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

class IAPProduct;

/// The base of store list items with a name, a picture, an amount and a price.
class BaseStoreItem : public ItemContext {
public:
    BaseStoreItem();

    /// Refreshes the price with the cost (or unchanged without one) and shows or hides its icon.
    void SetUp(const std::optional<ResCost>& cost, bool enable);
    void SetUp(const std::string& costType, std::int32_t costValue, bool enable);

    std::string ItemName() const { return _privateItemNameProperty.Value; }
    std::string ItemIcon() const { return _privateItemIconProperty.Value; }
    std::int32_t ItemAmount() const { return _privateItemAmountProperty.Value; }
    CostItem& Price() { return *_price; }

protected:
    Property<std::string> _privateItemNameProperty;
    Property<std::string> _privateItemIconProperty;
    IntProperty _privateItemAmountProperty;
    std::shared_ptr<CostItem> _price;
};

/// The base of list items that show one package of the offer catalogue: its name, a price line
/// (which says "Purchased" once the package cannot be bought) and its picture.
class BaseIAPItem : public ItemContext {
public:
    /// Keeps the package and shows its name and, on the buy button, its price.
    virtual void SetUp(std::shared_ptr<const IAPProduct> package);
    /// The buy button: the store's payment page for the package.
    void Buy();

    std::string Name() const { return _privateNameProperty.Value; }
    std::string Price() const { return _privatePriceProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    const std::shared_ptr<const IAPProduct>& iapProduct() const { return _iapProduct; }

protected:
    Property<std::string> _privateNameProperty;
    Property<std::string> _privatePriceProperty;
    Property<std::string> _privateIconProperty;
    std::shared_ptr<const IAPProduct> _iapProduct;
};

/// One diamond pack of the store: the diamonds it holds and the bonus of its next purchase; a tap
/// buys it.
class DiamondItem : public BaseIAPItem {
public:
    void SetUp(std::shared_ptr<const IAPProduct> package) override;
    void Click() override;

    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    std::int32_t AddDiamond() const { return _privateAddDiamondProperty.Value; }
    bool HasBonus() const { return _privateAddDiamondProperty.Value > 0; }

private:
    IntProperty _privateAmountProperty;
    IntProperty _privateAddDiamondProperty;
};

} // namespace Zarn
