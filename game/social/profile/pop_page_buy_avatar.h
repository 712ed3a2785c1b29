#pragma once

#include "game/store/res_cost.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// One avatar up close: its price and a buy button when it is sold, else how it is earned.
class PopPage_BuyAvatar : public AbstractPage {
public:
    bool ForSale() const { return _privateForSaleProperty.Value; }
    const std::string& GainWay() const { return _privateGainWayProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    void OnTapPurchase();

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    std::string _avatarId;
    Zarn::ResCost _price;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::BoolProperty _privateForSaleProperty;
    Zarn::Property<std::string> _privateGainWayProperty;
};

} // namespace ZarnGUI
