#pragma once

#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Doubles a fitted piece's effect for a while, paid in strengthening material as it is held:
/// no diamonds make up for a shortfall, so the page checks the price itself and says what is
/// missing instead of offering the spending flow.
class PopPage_Strengthen : public AbstractPage {
public:
    void OnTapOk();
    /// The strengthening's length in hours, with a decimal where it is not whole.
    static std::string DurationHours(std::int32_t seconds);

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    std::string equipIdx;
    Zarn::ResCost price;
    Zarn::EquipmentRecordIndexDetail detail;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
};

} // namespace ZarnGUI
