#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct VipCfgInfo;
}

namespace ZarnGUI {

/// One VIP offer on the privilege tab: its badge, its days and its diamond price. A tap opens
/// the purchase page of the offer.
class StoreVipItem : public Zarn::ItemContext {
public:
    std::int32_t id = 0;

    void SetUp(const Zarn::VipCfgInfo& row);
    void RefreshMoney();
    void Click() override;

    std::string Day() const { return _privateDayProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }

private:
    Zarn::Property<std::string> _privateDayProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
};

} // namespace ZarnGUI
