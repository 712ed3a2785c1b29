#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/modes/camp.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <memory>
#include <optional>
#include <string>

namespace Zarn::Realtime {
class Group;
class IGroup;
} // namespace Zarn::Realtime

namespace ZarnGUI {

/// One seat of a pre-battle group: the member's avatar, name, plane, weapons, ready mark and
/// title, or an empty seat with its invite button. Rows are set up again on every refresh from the
/// member's actor properties, so an empty seat keeps its last member's values beneath it. A row
/// knows the group it shows and the side its empty seat invites into.
class GroupItem : public Zarn::ItemContext {
public:
    void SetUpWithMode(std::optional<std::string> cid, std::shared_ptr<engine::ValueDict> playerGameData,
                       Zarn::Realtime::Group* group, Zarn::Camp camp);
    /// A seat of a territory-battle group, which the territory manager keeps: its plane change
    /// and removal go out through the group's own commands.
    void SetUpWithMode(std::optional<std::string> cid, std::shared_ptr<engine::ValueDict> playerGameData,
                       Zarn::Realtime::IGroup* group, Zarn::Camp camp);
    void SetUp(std::optional<std::string> cid, std::shared_ptr<engine::ValueDict> playerGameData);

    void OnTapChange();
    void OnTapKick();
    void OnTapInvite();

    bool HasPlayer() const { return _privateHasPlayerProperty.Value; }
    const std::string& Alias() const { return _privateAliasProperty.Value; }
    bool IsMe() const { return _privateIsMeProperty.Value; }
    bool IsReady() const { return _privateIsReadyProperty.Value; }
    bool NeedReady() const { return _privateNeedReadyProperty.Value; }
    bool IsShowKick() const { return _privateIsShowKickProperty.Value; }
    bool ChangePlaneVisible() const { return _privateChangePlaneVisibleProperty.Value; }
    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Plane() const { return _privatePlaneProperty.Value; }

    std::optional<std::string> _cid;
    Zarn::Camp Camp = Zarn::Camp::Null;

private:
    /// The group manager's current group when it is still the one this row was set up with; a row
    /// outlives its group, and its buttons then do nothing.
    Zarn::Realtime::Group* LiveGroup() const;
    /// The territory manager's group of this row's id, while it keeps it.
    Zarn::Realtime::IGroup* LiveTerritoryGroup() const;

    bool _territory = false;

    std::string _groupId;
    Zarn::BoolProperty _privateHasPlayerProperty;
    Zarn::Property<std::string> _privateAvatarProperty;
    Zarn::Property<std::string> _privateAliasProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::BoolProperty _privateIsVipProperty;
    Zarn::IntProperty _privateMedalProperty;
    Zarn::Property<std::string> _privatePlaneProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateCannonProperty;
    Zarn::Property<std::string> _privateCannonNameProperty;
    Zarn::Property<std::string> _privateMissileProperty;
    Zarn::Property<std::string> _privateMissileNameProperty;
    Zarn::BoolProperty _privateIsMeProperty;
    Zarn::BoolProperty _privateIsReadyProperty;
    Zarn::BoolProperty _privateNeedReadyProperty;
    Zarn::BoolProperty _privateIsShowKickProperty;
    Zarn::BoolProperty _privateChangePlaneVisibleProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateRoomTitleVisibleProperty;
    Zarn::BoolProperty _privateTerritoryTitleVisibleProperty;
};

} // namespace ZarnGUI
