#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/ref.h"
#include "game/battle/modes/game_mode.h"
#include "game/hangar/choose/plane_choose_item.h"
#include "game/missions/act_mode.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

namespace ZarnGUI {

/// Where the player picks the plane for a mode or an activity: the eligible owned planes (and
/// theme planes on trial) in the mode's order, the picked plane's details, and a confirm that
/// remembers the choice for the mode and class and hands the plane to whoever asked. In territory
/// battles a plane flown this week goes last, greyed, and cannot be confirmed.
class PopPage_ChoosePlane : public AbstractPage {
public:
    /// Called with the confirmed plane's code.
    using Callback = engine::Delegate<void(std::string)>;

    /// Territory order: planes not flown this week first, then codes that begin with "S", then by code.
    static void SortPlane(std::vector<std::string>& planes, const std::set<std::string>& used);
    /// The PvP and league order: class descending, then level descending; ties keep their order.
    static void SortByClassAndLevel(std::vector<std::string>& planes);

    void Refresh();
    void PlaneList_OnItemSelect(std::shared_ptr<Zarn::ItemContext> item);
    void OnTapConfirm();
    /// Without a pick, or with a plane flown this week in territory battles, says why and refuses.
    bool CheckTerritoryRule();

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> hand;
    engine::Vector3 handPosition{0.0f, 0.0f, 0.0f};
    std::int32_t handAngle = 115;
    engine::Color overHaulingColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color themeColor{0.0f, 1.0f, 0.0f, 1.0f};

    std::string Title() const { return _privateTitleProperty.Value; }
    bool Selected() const { return _privateSelectedProperty.Value; }
    std::string PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    std::string PlaneShortName() const { return _privatePlaneShortNameProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string Class() const { return _privateClassProperty.Value; }
    std::string Type() const { return _privateTypeProperty.Value; }
    std::string Level() const { return _privateLevelProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    Zarn::Collection<PlaneChooseItem>& PlaneList() { return _privatePlaneList; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    const std::string& ActivityName() const { return _activityName; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    bool IsPvp() const;
    bool IsLeague() const;
    void ShowHand();
    void HideHand();

    std::string _activityName;
    Zarn::PlaneCategory _targetCategory = Zarn::PlaneCategory::None;
    Zarn::GameMode _mode = Zarn::GameMode::Null;
    Zarn::ActMode _actMode = Zarn::ActMode::None;
    Callback _callback;
    bool _isTerritoryMode = false;
    std::set<std::string> _overHauled;
    std::shared_ptr<PlaneChooseItem> _lastSelected;
    int _handInvoke = -1;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privatePlaneShortNameProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateClassProperty;
    Zarn::Property<std::string> _privateTypeProperty;
    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Collection<PlaneChooseItem> _privatePlaneList;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
};

} // namespace ZarnGUI
