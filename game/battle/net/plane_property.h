#pragma once

#include "game/battle/net/unit_property.h"

#include <cstdint>

namespace Zarn {

/// A plane's battle values: what the flight model, the manoeuvres and the weapons read, as the
/// attribute calculation made them. The level is shown, not flown, so it stays at home.
struct PlaneProperty : UnitProperty {
    static constexpr float kDefaultAcceleration = 50.0f;

    float MaxEnergy = 0.0f;
    /// Not sent: a received plane always reads level 0.
    std::int32_t PlaneLevel = 0;
    float baseMaxSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    float NormalSpeed = 0.0f;
    float MinSpeed = 0.0f;
    float RotateSpeed = 0.0f;
    float Acceleration = kDefaultAcceleration;
    float EnergyAddPerSec = 0.0f;
    float MotionConsumeReduce = 0.0f;
    float MissileDmgReduce = 0.0f;
    float CannonDmgReduce = 0.0f;
    float DodgeMotionSpd = 0.0f;
    float Aero_DmgRdc = 0.0f;
    float SpeedScaleOnClimb = 0.0f;
    float EnergyConsumeSubScaleOnAcc = 0.0f;
    float SpeedDownScaleOnDecelerate = 0.0f;
    float AllStuntRangeAddScale = 0.0f;
    float RollStuntRangeAddScale = 0.0f;
    float PitchStuntRangeAddScale = 0.0f;
    float BackflipStuntRangeAddScale = 0.0f;
    float AllStuntEnergySubScale = 0.0f;
    float RollStuntEnergySubScale = 0.0f;
    float PitchStuntEnergySubScale = 0.0f;
    float BackflipStuntEnergySubScale = 0.0f;
    float TeammateMTraceAbilityAddScale = 0.0f;
    float MTraceAbilityAddScaleByTeammate = 0.0f;
    float TeammateMTraceAbilityAddArea = 0.0f;
    float TeammateCPrecisionAddScale = 0.0f;
    float CPrecisionAddScaleByTeammate = 0.0f;
    float TeammateCPrecisionAddArea = 0.0f;
};

} // namespace Zarn
