#pragma once

#include "game/planes/catalogue/plane_etc_info.h"
#include "game/store/items/base_store_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// The plane pushed today, as the store and the list of pushed planes show it: the plane on its
/// promotion picture with its blueprints and price, bought through the package contents page,
/// and the paid refresh that pushes another plane instead.
class PushPlaneItem : public Zarn::BaseStoreItem {
public:
    void SetUp(const Zarn::PlaneEtcInfo& row, bool isStoreBasePage);
    void Click() override;
    void OnTapRefresh();
    void OnTapPracticePlane();
    void ShowThemePlaneBubble();

    bool IsBuy() const { return _privateIsBuyProperty.Value; }
    bool Own() const { return _privateOwnProperty.Value; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    bool IsCanRefresh() const { return _privateIsCanRefreshProperty.Value; }
    bool IsStoreBasePage() const { return _privateIsStoreBasePageProperty.Value; }
    std::string ShortName() const { return _privateShortNameProperty.Value; }
    std::string PlaneBKG() const { return _privatePlaneBKGProperty.Value; }
    std::int32_t Blueprint() const { return _privateBlueprintProperty.Value; }
    std::string BlueprintIcon() const { return _privateBlueprintIconProperty.Value; }
    std::string Scale() const { return _privateScaleProperty.Value; }
    std::string IconCategory() const { return _privateIconCategoryProperty.Value; }

    std::string planeCode;

private:
    Zarn::BoolProperty _privateIsBuyProperty;
    Zarn::BoolProperty _privateOwnProperty;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::BoolProperty _privateIsCanRefreshProperty;
    Zarn::BoolProperty _privateIsStoreBasePageProperty;
    Zarn::Property<std::string> _privateShortNameProperty;
    Zarn::Property<std::string> _privatePlaneBKGProperty;
    Zarn::IntProperty _privateBlueprintProperty;
    Zarn::Property<std::string> _privateBlueprintIconProperty;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateIconCategoryProperty;
};

/// The planes pushed and not bought, each still to buy, with the time the current push has left.
class PopPage_TodayPushedPlane : public AbstractPage {
public:
    void DisplayItems();
    void RefreshTimePerSec();
    void OnTapClose() override;

    std::string PushPlaneTime() const { return _privatePushPlaneTimeProperty.Value; }
    Zarn::Collection<PushPlaneItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privatePushPlaneTimeProperty;
    Zarn::Collection<PushPlaneItem> _privateItemList;
};

/// Says why the paid refresh cannot draw another plane now.
class PopPage_PushPlaneTipPage : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    void OnTapClose() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
};

} // namespace ZarnGUI
