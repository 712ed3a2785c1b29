#pragma once

#include "game/store/blueprint_gift/blueprint_gift_profile.h"
#include "game/store/items/base_store_item.h"
#include "game/store/models/base_cost_model.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page_of.h"

#include <string>

namespace ZarnGUI {

/// One offer of the blueprint gift: the plane's blueprints and their price, or why the offer
/// cannot be bought (bought already, the plane at its top level, its blueprints complete).
class BlueprintGiftItem : public Zarn::BaseStoreItem {
public:
    void SetUp(const Zarn::BlueprintGift& gift, int index);
    void SetActive(bool active) { _privateActiveProperty.SetValue(active); }
    void Click() override;

    bool Active() const { return _privateActiveProperty.Value; }
    std::string Gradelcon() const { return _privateGradelconProperty.Value; }
    std::string CanBuyTips() const { return _privateCanBuyTipsProperty.Value; }
    std::int32_t CanBuy() const { return _privateCanBuyProperty.Value; }

    std::int32_t Index = 0;
    std::string PlaneCode;

private:
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privateGradelconProperty;
    Zarn::Property<std::string> _privateCanBuyTipsProperty;
    Zarn::IntProperty _privateCanBuyProperty;
};

/// The purchase of an offer of the blueprint gift, with the plane's progress towards its next level.
class PopPage_BlueprintGiftConfirmPageModel : public BaseCostModel {
public:
    explicit PopPage_BlueprintGiftConfirmPageModel(AbstractPage* page);

    void OnTapPurchase();
    void Purchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t Time() const { return _privateTimeProperty.Value; }
    std::int32_t LeftStock() const { return _privateLeftStockProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    std::string PlaneSprite() const { return _privatePlaneSpriteProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    std::string FillIcon() const { return _privateFillIconProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }
    bool HandleActive() const { return _privateHandleActiveProperty.Value; }
    std::string HandleIcon() const { return _privateHandleIconProperty.Value; }
    bool CanUpgrade() const { return _privateCanUpgradeProperty.Value; }

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateTimeProperty;
    Zarn::IntProperty _privateLeftStockProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::Property<std::string> _privatePlaneSpriteProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::Property<std::string> _privateFillIconProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
    Zarn::BoolProperty _privateHandleActiveProperty;
    Zarn::Property<std::string> _privateHandleIconProperty{std::string("Arrow_Up_Blue")};
    Zarn::BoolProperty _privateCanUpgradeProperty;

    std::int32_t Index = 0;
    std::string PlaneCode;
    std::int32_t Amount = 0;
};

class PopPage_BlueprintGiftConfirmPage : public AbstractPageOf<PopPage_BlueprintGiftConfirmPageModel> {
public:
    void RefreshBpUpgradeState(const std::string& planeCode, std::int32_t amount, const Zarn::ResCost& cost);

protected:
    void OnCreate() override;
    void OnBringIn() override;
};

} // namespace ZarnGUI
