/*
 * Three pairs of a model and a page confirm a market purchase, and MarketItem::ConfirmPageOf picks
 * the pair by reward kind: "E" gets the equipment pair, "LT" the blueprint pair and the rest the
 * first one. MarketItem::Click opens the page with the kind, the object id and the price as text.
 * A model keeps what the view shows in private properties behind getters, and the purchase target
 * and price in public fields. RefreshPage fills a model from a record and a price, and
 * OnTapPurchase is the way in for a tap to buy.
 */
#pragma once

#include "engine/base/delegate.h"
#include "game/store/market/market_rec_item.h"
#include "game/store/models/base_cost_model.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page_of.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// The confirm page of weapons, modules, parts and resources of the market: what one purchase
/// gives, how much of it the player holds, the stock left and the price. A caller may hand it a
/// purchase action of its own ("Handle"); otherwise it buys from the market. Its parameters are
/// the record's "k1" and "objectId" and the price as "Cost" ("gold:300").
class PopPage_MarketConfirmPageModel : public BaseCostModel {
public:
    using Action = engine::Delegate<void()>;
    explicit PopPage_MarketConfirmPageModel(AbstractPage* page);

    // The price is an argument of its own because MarketItem::Click works it out from NextPrice()
    // at the moment of the tap and passes it on as text.
    void RefreshPage(const Zarn::MarketRecItem& record, const Zarn::ResCost& cost);
    // Takes no record. MarketProfile::Load replaces the records with new objects, so a pointer
    // kept from before would show old stock; k1 and objectId are the pair that GetMarketRecItem
    // finds the current record by, and it gives null once the entry is gone.
    void RefreshMarketItem();
    void OnTapPurchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsAttrType() const { return _privateIsAttrTypeProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }
    std::int32_t Time() const { return _privateTimeProperty.Value; }
    std::int32_t LeftStock() const { return _privateLeftStockProperty.Value; }
    // The one shown value that code outside the model can set. It changes the number on the page
    // and leaves the MarketRecItem as it is.
    void SetLeftStock(std::int32_t value) { _privateLeftStockProperty.SetValue(value); }
    std::string TabIcon() const { return _privateTabIconProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    std::int32_t CurrentAmount() const { return _privateCurrentAmountProperty.Value; }
    std::string CurrentAmountHint() const { return _privateCurrentAmountHintProperty.Value; }
    bool ShowNatureIcon() const { return _privateShowNatureIconProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }

    Zarn::ResCost cost;
    // The reward kind and not the server's main class. MarketProfile::GetFinalItemId turns the
    // pair back into the entry's name: "JP" with "C6" gives "Cannon-C6".
    std::string k1;
    std::string objectId;
    // Returns nothing, so the page cannot learn from the call itself how the purchase went.
    // MarketItem::Click passes no "Handle", so a tap in the market list leads to the market
    // purchase.
    Action Handle;

private:
    void Purchase();

    // These are written inside the model and read through the getter of the same name; the left
    // stock is the exception, with its public setter.
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsAttrTypeProperty;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::IntProperty _privateTimeProperty;
    Zarn::IntProperty _privateLeftStockProperty;
    Zarn::Property<std::string> _privateTabIconProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::IntProperty _privateCurrentAmountProperty;
    Zarn::Property<std::string> _privateCurrentAmountHintProperty;
    Zarn::BoolProperty _privateShowNatureIconProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    // The model's own state: it has no getter and is no property, so a view cannot bind to it. It
    // starts false with each new model.
    bool _purchasing = false;
};

class PopPage_MarketConfirmPage : public AbstractPageOf<PopPage_MarketConfirmPageModel> {
public:
    // Has the name of the model's method and no arguments either, so a caller that holds only the
    // page can ask for a refresh.
    void RefreshMarketItem();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
};

/// The confirm page of a plane's blueprints: the blueprints one purchase gives and the plane's
/// progress towards its next level.
class PopPage_MarketBluePrintConfirmPageModel : public BaseCostModel {
public:
    explicit PopPage_MarketBluePrintConfirmPageModel(AbstractPage* page);

    void RefreshPage(const Zarn::MarketRecItem& record, const Zarn::ResCost& cost);
    void RefreshMarketItem();
    // MarketItem::Click has run PageHepler::CheckBeforePurchaseBlueprint for this plane before it
    // opens the page, so that check reflects the moment of the first tap.
    void OnTapPurchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t Time() const { return _privateTimeProperty.Value; }
    std::int32_t LeftStock() const { return _privateLeftStockProperty.Value; }
    std::string PlaneSprite() const { return _privatePlaneSpriteProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    std::string FillIcon() const { return _privateFillIconProperty.Value; }
    std::string HandleIcon() const { return _privateHandleIconProperty.Value; }
    bool HandleActive() const { return _privateHandleActiveProperty.Value; }
    bool CanUpgrade() const { return _privateCanUpgradeProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }

    Zarn::ResCost cost;
    std::string k1;
    // Stands where the other two models have objectId. For the kind "LT" the record's object id is
    // the plane's code, and MarketItem::Click still sends it under the parameter name "objectId".
    std::string planeCode;

private:
    void Purchase();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateTimeProperty;
    Zarn::IntProperty _privateLeftStockProperty;
    Zarn::Property<std::string> _privatePlaneSpriteProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::Property<std::string> _privateFillIconProperty;
    Zarn::Property<std::string> _privateHandleIconProperty;
    Zarn::BoolProperty _privateHandleActiveProperty;
    Zarn::BoolProperty _privateCanUpgradeProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
    bool _purchasing = false;
};

class PopPage_MarketBluePrintConfirmPage : public AbstractPageOf<PopPage_MarketBluePrintConfirmPageModel> {
public:
    void RefreshMarketItem();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
};

/// The confirm page of equipment: the kind and rarity on offer before the purchase, then the
/// piece obtained with its effect and what recycling it would give. It stays open after a
/// purchase, at the next price, while stock is left.
class PopPage_MarketEquipConfirmPageModel : public BaseCostModel {
public:
    explicit PopPage_MarketEquipConfirmPageModel(AbstractPage* page);

    // The record names only a kind and a rarity, and one like "A_ALL" leaves even the rarity open,
    // so the piece has to be given by an id of its own.
    void RefreshPage(const Zarn::MarketRecItem& record, const Zarn::ResCost& cost, const std::string& equipmentId);
    // May run several times on one open page, so cost has to move on to the entry's next price and
    // not stay at that of the first tap.
    void OnTapPurchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsBuy() const { return _privateIsBuyProperty.Value; }
    std::int32_t LeftStock() const { return _privateLeftStockProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string TabIcon() const { return _privateTabIconProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    /// The obtained piece's effect line, such as "Armour +4.5%".
    std::string EffectLine() const { return _privateEffectLineProperty.Value; }
    std::string RecycleIcon() const { return _privateRecycleIconProperty.Value; }
    std::int32_t RecycleValue() const { return _privateRecycleValueProperty.Value; }

    Zarn::ResCost cost;
    std::string k1;
    // The id as the entry lists it, such as "A_ALL"; neither the display id "A_1_1_1_0" nor the id
    // of an obtained piece. A purchase needs this form, since the name sent to the server is
    // "E-A_ALL".
    std::string objectId;

private:
    void Purchase();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsBuyProperty;
    Zarn::IntProperty _privateLeftStockProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateTabIconProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    Zarn::Property<std::string> _privateEffectLineProperty;
    Zarn::Property<std::string> _privateRecycleIconProperty;
    Zarn::IntProperty _privateRecycleValueProperty;
    bool _purchasing = false;
};

// Unlike the other two pages, it does not override OnProfileUpdated and has no RefreshMarketItem.
class PopPage_MarketEquipConfirmPage : public AbstractPageOf<PopPage_MarketEquipConfirmPageModel> {
protected:
    void OnCreate() override;
    void OnBringIn() override;
};

} // namespace ZarnGUI
