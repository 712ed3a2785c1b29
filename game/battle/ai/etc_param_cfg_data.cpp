/*
 * Overwrites the built-in parameter values with those found in a JSON object. Load matches each
 * key against kFields, which pairs a name with a pointer to the member, and Store writes the value
 * if its kind fits the member's type. Faults are logged, never thrown from here on purpose of a
 * bad value, and one refused value doesn't stop the rest.
 */
#include "game/battle/ai/etc_param_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <type_traits>

namespace Zarn {

// A parameter can be set from the text only if it is listed here; a new member without an entry
// keeps its default. Names must be unique, since Load stops at the first match.
const CfgField<EtcParamCfgData> EtcParamCfgData::kFields[] = {
    {"robotFixedRotateThreshold", &EtcParamCfgData::_robotFixedRotateThreshold},
    {"aiRhombusEdge", &EtcParamCfgData::_aiRhombusEdge},
    {"aiAvoidTerrainHeightStateSustain", &EtcParamCfgData::_aiAvoidTerrainHeightStateSustain},
    {"aiAvoidOutRangeSustain", &EtcParamCfgData::_aiAvoidOutRangeSustain},
    {"aiAwareRange", &EtcParamCfgData::_aiAwareRange},
    {"aiNearRange", &EtcParamCfgData::_aiNearRange},
    {"aiLimitY", &EtcParamCfgData::_aiLimitY},
    {"aiLimitRangeXZ", &EtcParamCfgData::_aiLimitRangeXZ},
    {"horizStep1Time", &EtcParamCfgData::_horizStep1Time},
    {"horizStep2Time", &EtcParamCfgData::_horizStep2Time},
    {"horizStep3Time", &EtcParamCfgData::_horizStep3Time},
    {"horizStep1EndX", &EtcParamCfgData::_horizStep1EndX},
    {"horizStep1EndZ", &EtcParamCfgData::_horizStep1EndZ},
    {"horizCameraRotY", &EtcParamCfgData::_horizCameraRotY},
    {"horizRollHorizSpeedEaseType", &EtcParamCfgData::_horizRollHorizSpeedEaseType},
    {"planeSpeedDisplayScale", &EtcParamCfgData::_planeSpeedDisplayScale},
    {"horizonBasicSpeed", &EtcParamCfgData::_horizonBasicSpeed},
    {"flipFlopStep1Time", &EtcParamCfgData::_flipFlopStep1Time},
    {"flipFlopStep2Time", &EtcParamCfgData::_flipFlopStep2Time},
    {"flipFlopStep3Time", &EtcParamCfgData::_flipFlopStep3Time},
    {"flipFlopStep5Time", &EtcParamCfgData::_flipFlopStep5Time},
    {"disFlipFlopDir", &EtcParamCfgData::_disFlipFlopDir},
    {"defaultFlipFlopDir", &EtcParamCfgData::_defaultFlipFlopDir},
};

namespace {

// Numbers go to number fields, booleans to booleans and texts to texts; anything else is refused.
template <typename Field>
bool Store(Field& field, const engine::Value& value) {
    // The branch is chosen at compile time from the member's type, so each instantiation holds
    // only the assignment that fits. There is no conversion between kinds: the string "400" is
    // refused for a number field.
    if constexpr (std::is_same_v<Field, std::string>) {
        if (value.Type() != engine::ValueType::String)
            return false;
        field = value.ToString();
    } else if constexpr (std::is_same_v<Field, bool>) {
        if (value.Type() != engine::ValueType::Bool)
            return false;
        field = value.ToBool();
    } else if constexpr (std::is_same_v<Field, float>) {
        if (!value.IsNumber())
            return false;
        field = value.ToSingle();
    } else {
        if (!value.IsNumber())
            return false;
        const auto number = value.TryToDouble();
        if (!number)
            return false;
        // Number fields other than float go through double, and the cast drops the fraction: 16.9
        // is stored as 16.
        field = static_cast<Field>(*number);
    }
    return true;
}

} // namespace

// Nothing is reset first, so a key absent from the text keeps its present value, be it the default
// or one from an earlier load.
void EtcParamCfgData::Load(const std::optional<std::string>& text) {
    if (!text)
        return;
    const std::optional<engine::Value> parsed = engine::Json::TryParse(*text);
    const auto members = parsed ? parsed->AsDict() : nullptr;
    if (!members) {
        engine::Log::Error("etcParam: the text is no JSON object");
        return;
    }
    for (const auto& member : *members) {
        for (const CfgField<EtcParamCfgData>& field : kFields) {
            if (field.name != member.key)
                continue;
            // The visit recovers the typed member pointer, and applying it to this object gives
            // Store a reference to the real field.
            const bool stored =
                std::visit([&](auto pointer) { return Store(this->*pointer, member.value); }, field.member);
            // Store refuses before it assigns, so the field still holds its former value here.
            if (!stored)
                engine::Log::Error(engine::Json::Write(member.value) + " invalid type");
            break;
        }
    }
}

} // namespace Zarn
