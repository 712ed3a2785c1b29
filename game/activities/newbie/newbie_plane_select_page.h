#pragma once

#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// One plane of the newbie choice: its picture, short name and where it stands for the player.
class NewbiePlaneSelectItem : public Zarn::ItemContext {
public:
    /// 0 owned, 1 may be chosen now, 2 buy the gift first, 3 the plane chosen, 4 another was chosen.
    enum State : std::int32_t { Owned = 0, CanChoose = 1, BuyFirst = 2, Chosen = 3, NotChosen = 4 };

    std::string PlaneCode;
    std::function<void(NewbiePlaneSelectItem&)> onTapReceive;

    void Init(const std::string& planeCode, bool canSelect);
    void OnTapInfo();
    void OnTapReceive();

    const std::string& Name() const { return _privateNameProperty.Value; }
    const std::string& PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    std::int32_t RewardState() const { return _privateRewardStateProperty.Value; }
    bool IsSelected() const { return _privateIsSelectedProperty.Value; }
    void SetIsSelected(bool value) {
        _privateIsSelectedProperty.SetValue(value);
        _privateCanChooseProperty.SetValue(value && RewardState() == CanChoose);
    }

private:
    Zarn::Property<std::string> _privatePlaneIconProperty;
    /// The plane's picture of the plane lists, which the card shows.
    Zarn::Property<std::string> _privatePlaneTextureProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::BoolProperty _privateIsSelectedProperty;
    Zarn::IntProperty _privateRewardStateProperty;
    /// The choose button's caption by the state.
    Zarn::Property<std::string> _privateStateTextProperty;
    /// Only the highlighted plane, when it may be chosen now, wears the main action's amber.
    Zarn::BoolProperty _privateCanChooseProperty;
};

/// The newbie gift's plane choice: five planes, the chosen one's explanation, the gift's price and
/// time left; each gift bought lets the player choose one plane he does not own.
class NewbiePlaneSelectPage : public AbstractPage {
public:
    void Refresh();
    void RefreshPerSec();
    void GetPlaneMsg(std::string& ownPlane, std::string& canSelectPlane) const;
    void OnPlaneItemSelect(std::shared_ptr<Zarn::ItemContext> item);
    void OnTapPlaneReceive(NewbiePlaneSelectItem& planeItem);
    void OnTapBuy();
    void OnTapClose() override;

    const std::string& Tip() const { return _privateTipProperty.Value; }
    const std::string& Time() const { return _privateTimeProperty.Value; }
    bool CanBuy() const { return _privateCanBuyProperty.Value; }
    /// Whether a bought gift pack waits for its plane, and the plane chosen last.
    static bool CanReceiveNewbiePlane();
    static std::string SelectPlaneCode();
    static bool OwnsPlane(const std::string& planeCode);
    Zarn::Collection<NewbiePlaneSelectItem>& PlaneList() { return _privatePlaneList; }
    std::int32_t PlaneCount() const { return _privatePlaneList.Count(); }
    /// The state of plane `index` of the list; -1 beyond it.
    std::int32_t PlaneState(std::int32_t index) const {
        const auto item = _privatePlaneList.GetItem(index);
        return item != nullptr ? item->RewardState() : -1;
    }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privatePriceProperty;
    Zarn::BoolProperty _privateCanBuyProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateScaleProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::Collection<NewbiePlaneSelectItem> _privatePlaneList;
    std::vector<std::string> tipList;
    std::shared_ptr<NewbiePlaneSelectItem> selected;
    bool _subscribed = false;
};

/// The activity centre's tab that offers the newbie gift and its plane choice.
class Activity_NewbiePlane : public AbstractPage {
public:
    void Refresh();
    void OnTapBtn();

    bool CanReceive() const { return _privateCanReceiveProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privatePlane1Property;
    Zarn::Property<std::string> _privatePlane2Property;
    Zarn::Property<std::string> _privatePlane3Property;
    Zarn::Property<std::string> _privatePlane4Property;
    Zarn::Property<std::string> _privatePlane5Property;
    /// The five planes' pictures over their names.
    Zarn::Property<std::string> _privatePlane1TextureProperty;
    Zarn::Property<std::string> _privatePlane2TextureProperty;
    Zarn::Property<std::string> _privatePlane3TextureProperty;
    Zarn::Property<std::string> _privatePlane4TextureProperty;
    Zarn::Property<std::string> _privatePlane5TextureProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::BoolProperty _privateIsChineseProperty;
};

} // namespace ZarnGUI
