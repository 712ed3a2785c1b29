#pragma once

#include "engine/scene/ref.h"
#include "game/hangar/info/plane_attr_model.h"
#include "game/hangar/main/plane_state.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/attributes/plane_score_cfg_data.h"
#include "game/planes/characters/pages/plane_info_char_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <span>
#include <string>
#include <vector>

namespace Zarn {
class PlaneAttrCalc;
}

namespace engine {
class ScrollRect;
}

namespace ZarnGUI {

/// Everything about one plane: names, purchase state and price, what unlocks it, its scores on six
/// axes against the same plane at its best, a summary (class, type, level, technology progress,
/// special gains) and five groups of attribute values. From here the player buys or sells the
/// plane, looks at it in the close-up, or steps the carousel on.
class PopPage_PlaneInfo : public AbstractPage {
public:
    /// The six axes in the order the chart shows them, with their text keys.
    static const std::vector<std::pair<Zarn::PlaneScoreType, std::string>>& ScoreAxes();
    static const std::vector<Zarn::PlaneAttrType>& GroupTypes(int group);

    std::string PlaneCodeStr() const { return _privatePlaneCodeStrProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    std::string Agility() const { return _privateAgilityProperty.Value; }
    std::string Armor() const { return _privateArmorProperty.Value; }
    std::string MTrace() const { return _privateMTraceProperty.Value; }
    std::string CDmgRdc() const { return _privateCDmgRdcProperty.Value; }
    std::int32_t CurPlaneState() const { return _privateCurPlaneStateProperty.Value; }
    /// While the featured plane's free trial runs, how long it has left.
    const std::string& TrialLeft() const { return _privateTrialLeftProperty.Value; }
    std::string PlaneLockCondition() const { return _privatePlaneLockConditionProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    /// The price is in gold (else in gems).
    bool CostIsGold() const { return _privateCostIsGoldProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool IsViewMode() const { return _privateIsViewModeProperty.Value; }
    bool CanSwitch() const { return _privateCanSwitchProperty.Value; }
    bool PlaneInGroup() const { return _privatePlaneInGroupProperty.Value; }
    bool Sellable() const { return _privateSellableProperty.Value; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    float PlaneScore() const { return _privatePlaneScoreProperty.Value; }
    std::string PlaneScoreText() const { return _privatePlaneScoreTextProperty.Value; }
    std::vector<float> MaxAttrPerArr() const { return _maxAttrPerArr; }
    std::vector<float> AttrPerArr() const { return _attrPerArr; }
    std::vector<float> ScoreArr() const { return _scoreArr; }
    std::vector<std::string> ScoreNameArr() const { return _scoreNameArr; }
    Zarn::Collection<PlaneAttrModel>& AttrList() { return _privateAttrList; }
    /// The plane's special gains, each measured against a standard plane, under their own heading.
    Zarn::Collection<PlaneAttrModel>& GainList() { return _privateGainList; }
    bool HasGains() const { return _privateHasGainsProperty.Value; }
    /// The plane has characters to list under their own heading.
    bool HasChars() const { return _privateHasCharsProperty.Value; }
    Zarn::Collection<PlaneAttrModel>& AttrList1() { return _privateAttrList1; }
    Zarn::Collection<PlaneAttrModel>& AttrList2() { return _privateAttrList2; }
    Zarn::Collection<PlaneAttrModel>& AttrList3() { return _privateAttrList3; }
    Zarn::Collection<PlaneAttrModel>& AttrList4() { return _privateAttrList4; }
    Zarn::Collection<PlaneAttrModel>& AttrList5() { return _privateAttrList5; }
    /// The plane's characters in developed or still closed slots.
    Zarn::Collection<PlaneInfoCharItem>& AttrList6() { return _privateAttrList6; }
    /// The six scores as one line each, "Defence 62.5", for the chart's legend.
    Zarn::Collection<PlaneAttrModel>& ScoreList() { return _privateScoreList; }
    const std::string& PlaneCode() const { return _planeCode; }

    PlaneState GetPlaneState();
    void Refresh();
    void OnTapBuy();
    void OnTapSell();
    /// Starts the free trial of a featured plane, from the pilot level its class asks.
    void ExperiencePlane();
    void OnTapCamera();
    void ShowPlaneLockedPage();
    void SwitchNextPlane();
    void SwitchPrePlane();
    void OnTapClose() override;
    void OnRefresh() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnProfileUpdate();
    void RefreshAttrModel(Zarn::Collection<PlaneAttrModel>& list, std::span<const Zarn::PlaneAttrType> types,
                          const Zarn::PlaneAttrCalc& calc);
    void RefreshAttr();
    void RefreshPlaneChars();

    Zarn::Property<std::string> _privatePlaneCodeStrProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privateAgilityProperty;
    Zarn::Property<std::string> _privateArmorProperty;
    Zarn::Property<std::string> _privateMTraceProperty;
    Zarn::Property<std::string> _privateCDmgRdcProperty;
    Zarn::IntProperty _privateCurPlaneStateProperty;
    Zarn::Property<std::string> _privateTrialLeftProperty;
    Zarn::Property<std::string> _privatePlaneLockConditionProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::BoolProperty _privateCostIsGoldProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateIsViewModeProperty;
    Zarn::BoolProperty _privateCanSwitchProperty;
    Zarn::BoolProperty _privatePlaneInGroupProperty;
    Zarn::BoolProperty _privateSellableProperty;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::BoolProperty _privatePlaneCharActivedProperty;
    Zarn::FloatProperty _privatePlaneScoreProperty;
    Zarn::Property<std::string> _privatePlaneScoreTextProperty;
    Zarn::Collection<PlaneAttrModel> _privateAttrList;
    Zarn::Collection<PlaneAttrModel> _privateGainList;
    Zarn::BoolProperty _privateHasGainsProperty;
    Zarn::BoolProperty _privateHasCharsProperty;
    Zarn::Collection<PlaneAttrModel> _privateAttrList1;
    Zarn::Collection<PlaneAttrModel> _privateAttrList2;
    Zarn::Collection<PlaneAttrModel> _privateAttrList3;
    Zarn::Collection<PlaneAttrModel> _privateAttrList4;
    Zarn::Collection<PlaneAttrModel> _privateAttrList5;
    Zarn::Collection<PlaneInfoCharItem> _privateAttrList6;
    Zarn::Collection<PlaneAttrModel> _privateScoreList;
    std::vector<float> _maxAttrPerArr;
    std::vector<float> _attrPerArr;
    std::vector<float> _scoreArr;
    std::vector<std::string> _scoreNameArr;
    std::vector<Zarn::PlaneScoreType> _axisOrder;
    /// The summary's and the groups' columns scroll; each page shows them from the top.
    std::vector<engine::Ref<engine::ScrollRect>> _columns;
    std::string _planeCode;
    std::string _lastRefreshedPlane;
    /// A purchase is on its way: a second tap must not pay twice.
    bool _buying = false;
};

} // namespace ZarnGUI
