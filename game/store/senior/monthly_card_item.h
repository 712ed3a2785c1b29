#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One monthly card of the privilege tab. While the card runs, a tap claims its diamonds of the
/// day, once a player-zone day.
class MonthlyCardItem : public Zarn::ItemContext {
public:
    /// Fills the card at its place in the catalogue's monthly cards.
    void Refresh(std::int32_t position);
    void ClickMonthly();
    void Click() override { ClickMonthly(); }

    std::string CardIcon() const { return _privateCardIconProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    std::string Details() const { return _privateDetailsProperty.Value; }
    std::string MonthlyTip() const { return _privateMonthlyTipProperty.Value; }
    std::string MonthlyLeftDays() const { return _privateMonthlyLeftDaysProperty.Value; }
    bool MonthlyCanReceive() const { return _privateMonthlyCanReceiveProperty.Value; }
    bool Received() const { return _privateReceivedProperty.Value; }
    /// Neither running nor claimable: on sale in the store.
    bool ForSale() const { return !MonthlyCanReceive() && !Received(); }
    /// Not running: its buy button shows.
    bool OnSale() const { return _privateOnSaleProperty.Value; }
    std::int32_t CardIdx() const { return _privateCardIdxProperty.Value; }
    std::int32_t PrimaryKey() const { return _privatePrimaryKeyProperty.Value; }

private:
    Zarn::Property<std::string> _privateCardIconProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateDetailsProperty;
    Zarn::Property<std::string> _privateMonthlyTipProperty;
    Zarn::Property<std::string> _privateMonthlyLeftDaysProperty;
    Zarn::BoolProperty _privateMonthlyCanReceiveProperty;
    Zarn::BoolProperty _privateReceivedProperty;
    Zarn::BoolProperty _privateOnSaleProperty;
    Zarn::IntProperty _privateCardIdxProperty;
    Zarn::IntProperty _privatePrimaryKeyProperty;
};

/// One weekly supply box of the privilege tab: what buying it gives, what it gives each day and
/// what it adds to its resource base. While it runs, a tap claims the day's supply.
class WeeklyGiftItem : public Zarn::ItemContext {
public:
    static constexpr std::int32_t WEEKLY_CKEY_GFIT_IAPID = 204;
    static constexpr std::int32_t WEEKLY_PART_GFIT_IAPID = 205;

    void Refresh(std::int32_t position);
    void Click() override;

    std::string Name() const { return _privateNameProperty.Value; }
    std::string Price() const { return _privatePriceProperty.Value; }
    std::int32_t Status() const { return _privateStatusProperty.Value; }
    std::string Icon1() const { return _privateIcon1Property.Value; }
    std::string Amt1() const { return _privateAmt1Property.Value; }
    std::string Icon2() const { return _privateIcon2Property.Value; }
    std::string Amt2() const { return _privateAmt2Property.Value; }
    /// Under the amounts: the name of what the purchase gives at once, and "every day" under the
    /// daily supply.
    std::string Name1() const { return _privateName1Property.Value; }
    std::string Name2() const { return _privateName2Property.Value; }
    std::string ExtraTitle() const { return _privateExtraTitleProperty.Value; }
    std::string Icon3() const { return _privateIcon3Property.Value; }
    std::string ExtraAmt() const { return _privateExtraAmtProperty.Value; }
    bool IsKey() const { return _privateIsKeyProperty.Value; }
    std::string Scale() const { return _privateScaleProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string BaseName() const { return _privateBaseNameProperty.Value; }
    bool Owned() const { return _privateStatusProperty.Value != 2; }

    std::int32_t weeklyIdx = 0;
    std::int32_t primaryKey = 0;

private:
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privatePriceProperty;
    Zarn::IntProperty _privateStatusProperty;
    Zarn::Property<std::string> _privateIcon1Property;
    Zarn::Property<std::string> _privateAmt1Property;
    Zarn::Property<std::string> _privateIcon2Property;
    Zarn::Property<std::string> _privateAmt2Property;
    Zarn::Property<std::string> _privateName1Property;
    Zarn::Property<std::string> _privateName2Property;
    Zarn::Property<std::string> _privateExtraTitleProperty;
    Zarn::Property<std::string> _privateIcon3Property;
    Zarn::Property<std::string> _privateExtraAmtProperty;
    Zarn::BoolProperty _privateIsKeyProperty;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateBaseNameProperty;
};

/// The claim hint of an owned package, in the hint colour.
std::string ClaimHint(const std::string& key);

} // namespace ZarnGUI
