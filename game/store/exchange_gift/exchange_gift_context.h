#pragma once

#include "game/store/catalogue/iap_product.h"
#include "game/store/exchange_gift/exchange_gift_profile.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// One reward of an exchange gift as its item shows it.
class ExchangeGiftRewardContext : public Zarn::ItemContext {
public:
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::Vector3Property _privateIconScaleProperty;
    Zarn::IntProperty _privateAmtProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateParticleNameProperty;
};

/// One exchange or blueprint-book gift: its name, rewards, diamond price and what is left of its
/// limit; a tap opens its confirmation.
class ExchangeGiftContext : public Zarn::ItemContext {
public:
    void SetUp(const Zarn::ExchangeGift& gift, int giftsInSection);
    void Click() override;
    static float GetRewardIconScale(int gifts, int rewards);

    Zarn::Collection<ExchangeGiftRewardContext>& RewardList() { return _privateRewardList; }

    Zarn::Property<std::string> _privateItemNameProperty;
    Zarn::Property<std::string> _privatePriceProperty;
    Zarn::BoolProperty _privateCanBuyProperty;
    Zarn::Property<std::string> _privateBuyTipProperty;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::BoolProperty _privateIsTwoItemProperty;
    std::shared_ptr<const Zarn::IAPProduct> product;
    bool needLevelRequire = false;

private:
    Zarn::Collection<ExchangeGiftRewardContext> _privateRewardList;
};

/// A reward on the confirmation of an exchange gift.
class ExchangeGiftConfirmContext : public Zarn::ItemContext {
public:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateTimeProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

/// The confirmation of an exchange gift: what it holds, the purchases left and its diamond price.
class PopPage_ExchangeGiftConfirmPage : public AbstractPage {
public:
    void OnTapPurchase();
    void OnTapClose() override;
    Zarn::Collection<ExchangeGiftConfirmContext>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateLeftStockProperty;
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::Collection<ExchangeGiftConfirmContext> _privateItemList;
    std::shared_ptr<const Zarn::IAPProduct> product;
    bool _purchasing = false;
};

} // namespace ZarnGUI
