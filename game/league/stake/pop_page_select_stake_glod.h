#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// One amount of gold that a stake may be: its pile and its sum.
class SelectStakeGlodItem : public Zarn::ItemContext {
public:
    bool Selected() const { return _privateSelectedProperty.Value; }
    std::string GoldIocn() const { return _privateGoldIocnProperty.Value; }
    int CoinNum() const { return _privateCoinNumProperty.Value; }
    /// What a won stake of this amount pays; 0 where the caller names no payout.
    int PayNum() const { return _privatePayNumProperty.Value; }

private:
    friend class PopPage_SelectStakeGlod;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::Property<std::string> _privateGoldIocnProperty;
    Zarn::IntProperty _privateCoinNumProperty;
    Zarn::IntProperty _privatePayNumProperty;
};

/// Asks how much gold a stake is: the amounts the league offers, the first chosen, and Confirm,
/// which hands the choice to the caller's continuation.
class PopPage_SelectStakeGlod : public AbstractPage {
public:
    using StakeAction = engine::Delegate<void(std::int32_t)>;
    static constexpr int kLargestPile = 3;

    /// The offered amounts, in the misc table's order; a piece that is no whole number is left out.
    static std::vector<std::int32_t> OfferedAmounts();

    void OnSelected(std::shared_ptr<Zarn::ItemContext> item);
    void OnTapSure();
    void OnTapClose() override;

    Zarn::Collection<SelectStakeGlodItem>& GoldList() { return _privateGoldList; }
    std::string StakeTips() const { return _privateStakeTipsProperty.Value; }
    const std::shared_ptr<SelectStakeGlodItem>& CurSelectedItem() const { return curSelectedItem; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Collection<SelectStakeGlodItem> _privateGoldList;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateStakeTipsProperty;
    std::shared_ptr<SelectStakeGlodItem> curSelectedItem;
    StakeAction callBack;
};

} // namespace ZarnGUI
