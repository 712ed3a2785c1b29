/*
 * Builds a new condition for one plane from a condition id: ids with two bounds are looked up in
 * three tables, the others are compared one by one. Every match makes its own object, so
 * characters do not share counts or plane lists.
 */
#include "game/planes/characters/battle/condition_manager.h"

#include "game/planes/characters/battle/plane_char_conditions.h"

#include <string>

namespace Zarn::PlaneChar {

std::shared_ptr<BasePlaneCharCondition>
ConditionManager::GetPlaneCharCondition(std::string_view conId, PlayerPlaneAction* player, float charArea) {
    struct Ring {
        std::string_view id;
        float min;
        float max;
    };
    // Both bounds are inclusive, so neighbours overlap at the edge: a speed of exactly 100 meets
    // "T_21" and "T_22".
    static constexpr Ring kSpeeds[] = {{"T_21", 0.1f, 100.0f}, {"T_22", 100.0f, 240.0f}, {"T_23", 240.0f, 2400.0f}};
    static constexpr Ring kHeights[] = {{"T_31", -600.0f, 400.0f},
                                        {"T_32", -600.0f, 800.0f},
                                        {"T_33", 800.0f, 3000.0f},
                                        {"T_34", 3000.0f, 30000.0f},
                                        {"T_35", 1200.0f, 12000.0f}};
    // PlaneEnemyInAreaCon recognises a ring by its exact bounds, so a new ring here also needs a
    // branch there or it is never met.
    static constexpr Ring kEnemyRings[] = {
        {"T_41", 0.1f, 600.0f}, {"T_42", 600.0f, 1600.0f}, {"T_43", 1000.0f, 1600.0f}, {"T_45", 1.0f, 2000.0f}};
    for (const Ring& ring : kSpeeds)
        if (ring.id == conId)
            return std::make_shared<PlaneFlightSpeedCon>(player, ring.min, ring.max);
    for (const Ring& ring : kHeights)
        if (ring.id == conId)
            return std::make_shared<PlaneFlightHeightCon>(player, ring.min, ring.max);
    for (const Ring& ring : kEnemyRings)
        if (ring.id == conId)
            return std::make_shared<PlaneEnemyInAreaCon>(player, ring.min, ring.max);
    if (conId == "T_24")
        return std::make_shared<PlaneEnergyCon>(player, 0.1f, 5.0f);
    if (conId == "T_25")
        return std::make_shared<PlaneStateInClimbCon>(player);
    if (conId == "T_44")
        return std::make_shared<NotPlaneEnemyInAreaCon>(player, 0.1f, 1600.0f);
    if (conId == "T_51")
        return std::make_shared<LockGroundOrSeaTargetCon>(player);
    if (conId == "T_52")
        return std::make_shared<AttackedByGroundOrSeaCon>(player);
    if (conId == "T_53")
        return std::make_shared<FriendPlaneInCharAreaCon>(player, charArea);
    if (conId == "T_54")
        return std::make_shared<LockedByOtherMissileCon>(player);
    if (conId == "T_81")
        return std::make_shared<OtherPlaneIDEqualMeCon>(player);
    // Accepts "T_61" to "T_65" and turns the last digit into the missile name: "T_63" gives "M3",
    // while "T_66" falls through to null.
    if (conId.size() == 4 && conId.substr(0, 3) == "T_6" && conId[3] >= '1' && conId[3] <= '5')
        return std::make_shared<UseMissileIdCon>(player, "M" + std::string(1, conId[3]));
    return nullptr;
}

} // namespace Zarn::PlaneChar
