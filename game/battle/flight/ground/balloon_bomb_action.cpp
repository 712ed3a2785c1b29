/*
 * Sets up a balloon bomb from its spawn parameters and links it to the control on its object.
 */
#include "game/battle/flight/ground/balloon_bomb_action.h"

#include "game/battle/flight/ground/balloon_bomb_control.h"
#include "game/battle/flight/ground/balloon_bomb_hierarchy_keeper.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"

namespace Zarn {

void BalloonBombAction::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    UnitActionBase::InitUnitAction(parameters, unitManager);
    AIId = RoomTable::Read<std::int32_t>(parameters, CloudMsgKey::AIId);
    // AI id and hit points are set before the keeper is looked at, so they hold even if the
    // template is of another kind. Without a property the hit points are 0.
    HP = UnitProperty ? UnitProperty->OriginalHP : 0.0f;
    InitUnitProperty(UnitProperty);
    keeper = dynamic_cast<BalloonBombHierarchyKeeper*>(Keeper.Get());
    // Without a keeper or a control the link is simply left out.
    if (BalloonBombHierarchyKeeper* own = keeper.Get())
        if (BalloonBombControl* control = own->Control.Get())
            control->Action_ = this;
}

void BalloonBombAction::InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) {
    UnitActionBase::InitUnitProperty(unitProperty);
    BombProperty = std::dynamic_pointer_cast<BalloonBombProperty>(UnitProperty);
}

} // namespace Zarn
