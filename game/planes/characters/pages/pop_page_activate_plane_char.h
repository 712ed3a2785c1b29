#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Activates a sub character slot of a plane for its price in gold and chips; a shortfall goes
/// through the spending flow, which offers diamonds for it.
class PopPage_ActivatePlaneChar : public AbstractPage {
public:
    std::string CurPlaneCode;
    std::int32_t Sloat = 0;

    void OnTapActivate();
    /// The price is paid (or covered): the request goes out.
    void OnPurchaseSuccess();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t RequireCoin() const { return _privateRequireCoinProperty.Value; }
    std::int32_t RequireChip() const { return _privateRequireChipProperty.Value; }
    bool CoinEnough() const { return _privateCoinEnoughProperty.Value; }
    bool ChipEnough() const { return _privateChipEnoughProperty.Value; }
    /// Which slot this is and what it will hold.
    std::string Message() const { return _privateMessageProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateRequireCoinProperty;
    Zarn::IntProperty _privateRequireChipProperty;
    Zarn::BoolProperty _privateCoinEnoughProperty;
    Zarn::BoolProperty _privateChipEnoughProperty;
    Zarn::Property<std::string> _privateMessageProperty;
};

} // namespace ZarnGUI
