#pragma once

#include "game/store/cost_res_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace Zarn {
struct Premium;
}

namespace ZarnGUI {

/// Buys one duration of a premium (the page parameter "data", the premium's id) with its price in
/// prototype modules, through the spending flow and the request "StoreLogic:PurchasePremium". The
/// page closes before the purchase; the reply's profile update refreshes the premium tab.
class PopPage_BuyPremium : public AbstractPage {
public:
    std::shared_ptr<const Zarn::Premium> data;

    void Refresh();
    void OnTapPurchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    Zarn::Collection<Zarn::CostResModel>& PriceList() { return _privatePriceList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Collection<Zarn::CostResModel> _privatePriceList;
};

} // namespace ZarnGUI
