#pragma once

#include "game/activities/activity_reward_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct FestivalExchangeVoucher;
}

namespace ZarnGUI {

/// A cost of an exchange offer: its tile, with how many are held against how many it takes.
class FestivalExchangeCostModel : public Zarn::ItemContext {
public:
    Zarn::RewardContentItem rewardItem;

    /// The tile of a cost item, with what is held of it.
    void Fill(const Zarn::RewardContentItem& item);
    const std::string& Icon() const { return _privateIconProperty.Value; }
    const std::string& Name() const { return _privateNameProperty.Value; }
    void SetHeldStr(std::string value) { _privateHeldStrProperty.SetValue(std::move(value)); }
    const std::string& HeldStr() const { return _privateHeldStrProperty.Value; }
    void SetHeld(std::string value) { _privateHeldProperty.SetValue(std::move(value)); }
    const std::string& Held() const { return _privateHeldProperty.Value; }
    void SetIsShort(bool value) { _privateIsShortProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNameProperty;
    /// "×8": what the offer takes of it, as its gain tiles write theirs.
    Zarn::Property<std::string> _privateHeldStrProperty;
    /// "You have 5": what the player holds of it.
    Zarn::Property<std::string> _privateHeldProperty;
    /// Fewer are held than it takes.
    Zarn::BoolProperty _privateIsShortProperty;
};

/// One exchange offer: what it costs with what the player holds of each, what it gives, and how
/// many of its exchanges are taken (State 0 not enough held, 1 can exchange, 2 all taken).
class FestivalExchangeModel : public Zarn::ItemContext {
public:
    std::int32_t VoucherId = 0;

    /// Asks to confirm an exchange that can be taken; says what is missing when it cannot.
    void OnTapBtn();
    void Click() override { OnTapBtn(); }

    void SetTip(std::string value) { _privateTipProperty.SetValue(std::move(value)); }
    void SetState(std::int32_t value);
    void SetProgress(float value) { _privateProgressProperty.SetValue(value); }
    void SetProgressStr(std::string value) { _privateProgressStrProperty.SetValue(std::move(value)); }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    bool CanExchange() const { return _privateCanExchangeProperty.Value; }
    void SetIsSecondary(bool value) { _privateIsSecondaryProperty.SetValue(value); }
    bool IsSecondary() const { return _privateIsSecondaryProperty.Value; }
    const std::string& ProgressStr() const { return _privateProgressStrProperty.Value; }
    Zarn::Collection<FestivalExchangeCostModel>& CollectList() { return _privateCollectList; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _privateRewardList; }

private:
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    /// The button's caption: Exchange, or Sold out once every exchange is taken.
    Zarn::Property<std::string> _privateBtnTextProperty;
    /// Only an exchange that can be taken now wears the main action's amber.
    Zarn::BoolProperty _privateCanExchangeProperty;
    /// An exchange that can be taken below the first such one: a plain button, so that the list
    /// has one main action.
    Zarn::BoolProperty _privateIsSecondaryProperty;
    Zarn::Collection<FestivalExchangeCostModel> _privateCollectList;
    Zarn::Collection<ActivityRewardModel> _privateRewardList;
};

/// The festival's exchange: its offers, each with its cost against what the player holds, its
/// gain and how many of its exchanges are left. The list is built once per festival; later
/// showings and every profile update only recompute the states.
class Activity_FestivalExchange : public AbstractPage {
public:
    void Refresh();
    void RefreshState();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Des() const { return _privateDesProperty.Value; }
    Zarn::Collection<FestivalExchangeModel>& TargetList() { return _privateTargetList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    /// A cost tile: the item's picture and "held/needed".
    static void GetExchangeItem(const Zarn::RewardContentItem& item, FestivalExchangeCostModel& model);
    static void GetState(FestivalExchangeModel& model, const Zarn::FestivalExchangeVoucher& voucher);
    /// The first offer that can be taken wears the main action; the others that can, a plain button.
    void MarkMainAction();

    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Collection<FestivalExchangeModel> _privateTargetList;
    /// The festival whose offers the list shows; 0 before the first.
    std::int32_t lastId = 0;
};

} // namespace ZarnGUI
