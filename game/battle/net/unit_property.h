#pragma once

namespace Zarn {

/// The battle values every unit carries: hit points and the resistances and energy effects that
/// its equipment and characters give it. Spellings are the data's own.
struct UnitProperty {
    virtual ~UnitProperty() = default;

    float OriginalHP = 0.0f;
    float InterferMTraceAbility = 0.0f;
    float InterferMLockRng = 0.0f;
    float InterferMLockSpd = 0.0f;
    float ArmorRecoverPerSec = 0.0f;
    float LowEnergy_EnergyRec = 0.0f;
    float HighEnergy_DmgRdc = 0.0f;
    float LowArmor_DmgRdc = 0.0f;
    float HightEnergy_Atk = 0.0f;
    float HighArmor_EnergyRec = 0.0f;
};

} // namespace Zarn
