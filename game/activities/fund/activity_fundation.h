/*
 * Declares the growth fund's page and the row it shows for each goal. The page owns the rows and
 * writes their properties, while a row acts on its own only when its button is tapped. One page
 * serves both funds: a flag set when it is brought in decides whether the chosen class matters.
 */
#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/activities/activity_reward_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// A goal of the fund: what it asks, the progress, the diamonds and the claim button.
class FundationModel : public Zarn::ItemContext {
public:
    // "l" is a level goal; the page treats any other text as a medal goal.
    std::string targetType;
    std::int32_t targetAmount = 0;
    /// The class the row was built for; -1 in the single fund.
    std::int32_t activeIdx = -1;

    // Relies on the state last written by the page, and on activeIdx for the class.
    void OnTapBtn();

    std::int32_t State() const { return _privateStateProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    const std::string& BtnText() const { return _privateBtnTextProperty.Value; }
    const std::string& BtnIcon() const { return _privateBtnIconProperty.Value; }
    const std::string& ProgressStr() const { return _privateProgressStrProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _privateRewardList; }

    // Filled by the tab page.
    Zarn::Property<std::string> _privateTipProperty;
    // A RewardTaskState kept as a number, so comparisons have to cast the enum.
    Zarn::IntProperty _privateStateProperty;
    // From 0 to 1.
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    Zarn::Property<std::string> _privateBtnIconProperty;
    Zarn::Property<std::string> _privateBtnTextProperty;
    // Stricter than the state: the recharge target must be reached too.
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Collection<ActivityRewardModel> _privateRewardList;
};

/// The growth fund's tab: its dates, what it gives, the recharge made against the target, the
/// three classes' buttons (three-class fund) and the goals of the chosen class.
class Activity_Fundation : public AbstractPage {
public:
    // May be unset or lack content; the scroll is then skipped.
    engine::Ref<engine::ScrollRect> scrollRect;

    void Refresh();
    void RefreshState();
    // Fills the marks of all three classes, whichever is chosen.
    void RefreshMarkCnt();
    std::int32_t GetSubMarkCnt(std::int32_t tier) const;
    void GetState(FundationModel& model) const;
    // Takes the class as its first argument and redraws the page for it.
    void ClickTabBtn(engine::ValueList args);
    void OnTapRecharge();
    // The class buttons of the template.
    void ClickTab0() { ClickTabBtn(engine::ValueList{engine::Value(0)}); }
    void ClickTab1() { ClickTabBtn(engine::ValueList{engine::Value(1)}); }
    void ClickTab2() { ClickTabBtn(engine::ValueList{engine::Value(2)}); }

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    bool IsNewTask() const { return _privateIsNewTaskProperty.Value; }
    Zarn::Collection<FundationModel>& TargetList() { return _privateTargetList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    // The chosen class, or -1 in the single fund, where ActiveIndex() has no meaning.
    std::int32_t Tier() const;
    std::int32_t FocusIndex() const;
    void StartFocus(std::int32_t index);
    engine::Routine Focus(std::int32_t index);

    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privateOfferStrProperty;
    Zarn::Property<std::string> _privateChargeProgressStrProperty;
    Zarn::Property<std::string> _privateTab0Property;
    Zarn::Property<std::string> _privateTab1Property;
    Zarn::Property<std::string> _privateTab2Property;
    Zarn::BoolProperty _privateIsNewTaskProperty;
    Zarn::IntProperty _privateActiveIndexProperty;
    // Claimable goals of classes 0, 1 and 2, in this order. The numbers in the names are not class
    // indexes.
    Zarn::IntProperty _privateMarkCnt0Property;
    Zarn::IntProperty _privateMarkCnt60Property;
    Zarn::IntProperty _privateMarkCnt128Property;
    // A row's place here equals its goal's id in the table.
    Zarn::Collection<FundationModel> _privateTargetList;
    // The pending scroll; empty once its wait is over or the page is dismissed.
    engine::RoutineHandle _focus;
};

} // namespace ZarnGUI
