#pragma once

#include "game/battle/flight/ai/ai_aerobatic_cmd.h"

namespace Zarn {

class AIEntity;

/// The steps of the evasive aerobatics, one call a frame: the double rolls that slide the plane
/// sideways, the half loop and the rapid turn-back that level out upright, and the steep climb.
class AIAerobaticTool {
public:
    static void DoAerobatic(AIEntity& entity, AIAerobaticType type);
    static void DoLeft(AIEntity& entity);
    static void DoRight(AIEntity& entity);
    static void DoBack(AIEntity& entity);
    static void DoRapidBack(AIEntity& entity);
    static void DoTop(AIEntity& entity);
    static bool isVerticalSpeedStaticTime(const AIEntity& entity);
    static bool isVerticalRotateStaticTime(const AIEntity& entity);
    static void autoAdjustModel(AIEntity& entity, float smoothTime);
    static void autoAdjustPlayer2(AIEntity& entity, float rate);
    /// Ends the aerobatic and forgets the threat.
    static void setSpecialMoveReset(AIEntity& entity);
    /// At most every 2 seconds, with chance level × 0.1.
    static bool CanSearchSpecialBack(AIEntity& entity);

private:
    static void DoRoll(AIEntity& entity, float side);
    static void Pitch(AIEntity& entity, float limit, float goal, float smoothTime);
    static void Level(AIEntity& entity);
};

} // namespace Zarn
