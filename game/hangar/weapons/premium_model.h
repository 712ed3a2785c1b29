#pragma once

#include "game/hangar/weapons/premium_cost_model.h"
#include "game/ui/binding/collection.h"

#include <cstdint>
#include <memory>

namespace Zarn {
struct Premium;
}

namespace ZarnGUI {

/// One premium on the premium tab: its name, picture and effect, the time left of it and the time
/// one purchase adds, and its price in prototype modules, each red while the player lacks it.
class PremiumModel : public Zarn::ItemContext {
public:
    std::shared_ptr<const Zarn::Premium> data;

    /// The purchase page when the player holds the whole price, the red "PMNotEnough" tip otherwise.
    void Click() override;

    std::int32_t Id() const { return _privateIdProperty.Value; }
    void SetId(std::int32_t value) { _privateIdProperty.SetValue(value); }
    std::string Title() const { return _privateTitleProperty.Value; }
    void SetTitle(const std::string& value) { _privateTitleProperty.SetValue(value); }
    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(const std::string& value) { _privateIconProperty.SetValue(value); }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    void SetLeftTime(const std::string& value) { _privateLeftTimeProperty.SetValue(value); }
    bool HasTime() const { return _privateHasTimeProperty.Value; }
    void SetHasTime(bool value) { _privateHasTimeProperty.SetValue(value); }
    std::string PurchaseTime() const { return _privatePurchaseTimeProperty.Value; }
    void SetPurchaseTime(const std::string& value) { _privatePurchaseTimeProperty.SetValue(value); }
    std::string Desc() const { return _privateDescProperty.Value; }
    void SetDesc(const std::string& value) { _privateDescProperty.SetValue(value); }
    Zarn::Collection<PremiumCostModel>& PriceList() { return _privatePriceList; }

private:
    Zarn::IntProperty _privateIdProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::BoolProperty _privateHasTimeProperty;
    Zarn::Property<std::string> _privatePurchaseTimeProperty;
    Zarn::Property<std::string> _privateDescProperty;
    Zarn::Collection<PremiumCostModel> _privatePriceList;
};

} // namespace ZarnGUI
