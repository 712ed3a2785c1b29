/*
 * Declares the card for one festival plane pack: SetUp loads it, the getters expose its bound
 * values, and the taps act on the package and plane that SetUp chose.
 */
#pragma once

#include "game/store/festival_plane/festival_plane_iap_pack_data.h"
#include "game/store/items/base_store_item.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The festival plane pack on show: the plane on its promotion picture with its blueprints and
/// bonus, from the plane package the pack names; a tap buys a plane not owned.
class FestivalPushPlaneItem : public Zarn::BaseIAPItem {
public:
    using BaseIAPItem::SetUp;
    void SetUp(const Zarn::FestivalPlaneIapPackItem& pack);
    void Click() override;
    void OnTapInfo();

    std::string ShortName() const { return _privateShortNameProperty.Value; }
    std::string PlaneBKG() const { return _privatePlaneBKGProperty.Value; }
    std::int32_t Blueprint() const { return _privateBlueprintProperty.Value; }
    std::string BlueprintIcon() const { return _privateBlueprintIconProperty.Value; }
    std::string AdditionResIcon() const { return _privateAdditionResIconProperty.Value; }
    std::int32_t AdditionResAmount() const { return _privateAdditionResAmountProperty.Value; }
    bool DiamondColorVisible() const { return _privateDiamondColorVisibleProperty.Value; }
    float Scale() const { return _privateScaleProperty.Value; }
    // Tells whether this package was bought, which is not the same as owning the plane. Click
    // tests the two separately and gives a different tip for each.
    bool IsBuy() const { return _privateIsBuyProperty.Value; }

    // Written by SetUp and read by Click for the ownership check, so changing it from outside
    // changes which plane that check looks at.
    std::string planeCode;

private:
    // A copy, not a reference, so a reload of the pack table does not alter or invalidate it.
    Zarn::FestivalPlaneIapPackItem iapPack;
    Zarn::Property<std::string> _privateShortNameProperty;
    Zarn::Property<std::string> _privatePlaneBKGProperty;
    Zarn::IntProperty _privateBlueprintProperty;
    Zarn::Property<std::string> _privateBlueprintIconProperty;
    Zarn::Property<std::string> _privateAdditionResIconProperty;
    Zarn::IntProperty _privateAdditionResAmountProperty;
    Zarn::BoolProperty _privateDiamondColorVisibleProperty;
    Zarn::FloatProperty _privateScaleProperty;
    Zarn::BoolProperty _privateIsBuyProperty;
};

} // namespace ZarnGUI
