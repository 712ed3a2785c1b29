#pragma once

#include "game/social/group/group_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <string>

namespace ZarnGUI {

/// The seats of the current group, for the group detail pop-up; the territory war's detail page
/// fills the rest.
class GroupDetailModel : public AbstractModel {
public:
    using AbstractModel::AbstractModel;

    Zarn::Collection<GroupItem>& ItemList() { return _privateItemList; }
    void SetTitle(std::string title) { _privateTitleProperty.SetValue(std::move(title)); }
    const std::string& Title() const { return _privateTitleProperty.Value; }
    // A territory battle's group shows its region, the planes it asks for and the time to the battle.
    void SetTerritoryIcon(std::string icon) { _privateTerritoryIconProperty.SetValue(std::move(icon)); }
    void SetIsTerritory(bool value) { _privateIsTerritoryProperty.SetValue(value); }
    void SetTerritoryName(std::string name) { _privateTerritoryNameProperty.SetValue(std::move(name)); }
    void SetPlaneLimit(std::string grade) { _privatePlaneLimitProperty.SetValue(std::move(grade)); }
    void SetBlackBG(bool value) { _privateBlackBGProperty.SetValue(value); }
    void SetLeftTm(std::string text) { _privateLeftTmProperty.SetValue(std::move(text)); }
    const std::string& TerritoryName() const { return _privateTerritoryNameProperty.Value; }
    const std::string& PlaneLimit() const { return _privatePlaneLimitProperty.Value; }
    const std::string& LeftTm() const { return _privateLeftTmProperty.Value; }

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<GroupItem> _privateItemList;
    Zarn::Property<std::string> _privateTerritoryIconProperty;
    Zarn::BoolProperty _privateIsTerritoryProperty;
    Zarn::Property<std::string> _privateTerritoryNameProperty;
    Zarn::Property<std::string> _privatePlaneLimitProperty;
    Zarn::BoolProperty _privateBlackBGProperty;
    Zarn::Property<std::string> _privateLeftTmProperty;
};

/// Shows the group the player is in, seat by seat, rebuilt every frame so that it follows joins,
/// leaves, ready marks and plane changes; it closes itself once the group is gone.
class PopPage_GroupDetail : public AbstractPageOf<GroupDetailModel> {
protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFrame() override;
};

} // namespace ZarnGUI
