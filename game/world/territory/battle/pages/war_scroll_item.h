#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/world/territory/battle/pages/image_item.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class TBGroup;
}

namespace ZarnGUI {

/// One territory battle of the player's squadron this week, in its territory page's list: the
/// region and its level, the other side, the battle's time here and the time left, the squadron's
/// seats taken, and the button that joins or leaves the battle's group.
class WarScrollItem : public Zarn::ItemContext {
public:
    /// The join state of the row's button.
    enum JoinState : std::int32_t {
        /// The player may join this group.
        kCanJoin = 0,
        /// In another group, the battle has begun, or the squadron's seats are taken.
        kCannotJoin = 1,
        /// The player is in this group: the button leaves it.
        kJoined = 2,
    };

    void SetUp(std::string groupId);
    /// Seconds left to the battle, rounded up; the time shown empties once it is reached.
    std::int32_t GetLeftTime();
    /// Whether the player is in this row's group; false once the group is gone.
    bool InGroup() const;
    void OnTapJoin();

    static void FillIcon(const Zarn::TBGroup& record, Zarn::Collection<ImageItem>& icons, std::int32_t teamId);
    static std::int32_t WarStatus(const Zarn::TBGroup& record, std::int32_t teamId);
    /// The battle's weekday and "HH:mm" in the player's zone.
    static std::string LocalWarTimeText(std::int64_t battleTime, double zoneSeconds);

    const std::string& GroupId() const { return _groupId; }
    bool IsOffense() const { return _privateIsOffenseProperty.Value; }
    const std::string& Territory() const { return _privateTerritoryProperty.Value; }
    const std::string& WarTime() const { return _privateWarTimeProperty.Value; }
    const std::string& LegionAvatar() const { return _privateLegionAvatarProperty.Value; }
    const std::string& LegionName() const { return _privateLegionNameProperty.Value; }
    const std::string& MemberCnt() const { return _privateMemberCntProperty.Value; }
    std::int32_t JoinWar() const { return _privateJoinWarProperty.Value; }
    const std::string& TerritoryTips() const { return _privateTerritoryTipsProperty.Value; }
    const std::string& PlaneLev() const { return _privatePlaneLevProperty.Value; }
    const std::string& LocalWarTime() const { return _privateLocalWarTimeProperty.Value; }
    Zarn::Collection<ImageItem>& IconList() { return _privateIconList; }

private:
    std::string _groupId;
    std::int64_t _battleTime = 0;
    std::int32_t _lastLeftTime = 0;

    Zarn::BoolProperty _privateIsOffenseProperty;
    Zarn::Property<std::string> _privateTerritoryProperty;
    Zarn::Property<std::string> _privateWarTimeProperty;
    Zarn::Property<std::string> _privateLegionAvatarProperty;
    Zarn::Property<std::string> _privateLegionNameProperty;
    Zarn::Property<std::string> _privateMemberCntProperty;
    Zarn::IntProperty _privateJoinWarProperty;
    Zarn::Property<std::string> _privateTerritoryTipsProperty;
    Zarn::Property<std::string> _privatePlaneLevProperty;
    Zarn::Property<std::string> _privateLocalWarTimeProperty;
    Zarn::Collection<ImageItem> _privateIconList;
};

} // namespace ZarnGUI
