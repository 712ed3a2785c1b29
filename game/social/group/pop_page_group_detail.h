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
