#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Buys one VIP offer with diamonds, and while the player is a VIP counts down what is left; time
/// bought on top is added by the server.
class PopPage_BuyVip : public AbstractPage {
public:
    void OnTapBuy();
    void Refresh();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string Day() const { return _privateDayProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    bool InEffect() const { return _privateInEffectProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void RefreshPerSecond();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateDayProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::BoolProperty _privateInEffectProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::IntProperty _privateCostValProperty;
    std::int32_t vipId = 0;
};

} // namespace ZarnGUI
