/*
 * Converts the loosely typed data asset into deflection limits, checking its shape on the way.
 * RudderAngleData::Read walks the plane templates and hands each entry to RudderAngle::FromAsset,
 * which relies on the helpers for vectors, number maps and single numbers. A missing or None
 * section leaves the default in place, while a section of the wrong shape throws InvalidCastError.
 */
#include "game/battle/flight/rudder_angle.h"

#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

namespace Zarn {
namespace {

// The text in `what` names the field, for example "Wing.Tail", so a bad entry can be found from
// the error alone.
float Number(const engine::Value& value, const std::string& what) {
    const std::optional<double> number = value.TryToDouble();
    if (!number)
        throw engine::InvalidCastError(what + " is no number");
    return static_cast<float>(*number);
}

// An absent or None section gives an empty map, which RudderAnimation::SetUp turns into a limit of
// 0 on both axes.
std::map<std::string, float> Numbers(const engine::ValueDict* record, const char* key) {
    std::map<std::string, float> numbers;
    const engine::Value* section = record->Find(key);
    if (section == nullptr || section->IsNone())
        return numbers;
    const auto dict = section->AsDict();
    if (!dict)
        throw engine::InvalidCastError(std::string(key) + " is no record of angles");
    for (const auto& [name, value] : *dict)
        numbers[name] = Number(value, std::string(key) + "." + name);
    return numbers;
}

// A vector is stored as a list of three numbers.
engine::Vector3 Vector(const engine::Value& value, const std::string& what) {
    // Lists of two or four numbers are refused too, so the three reads below stay in range.
    const auto list = value.AsList();
    if (!list || list->Count() != 3)
        throw engine::InvalidCastError(what + " is no list of three numbers");
    return {Number((*list)[0], what), Number((*list)[1], what), Number((*list)[2], what)};
}

} // namespace

RudderAngle RudderAngle::FromAsset(const engine::Value& entry) {
    const auto record = entry.AsDict();
    if (!record)
        throw engine::InvalidCastError("a rudder angle entry is no record");
    RudderAngle angle;
    if (const engine::Value* spoiler = record->Find("Spoiler"); spoiler != nullptr && !spoiler->IsNone()) {
        const auto dict = spoiler->AsDict();
        if (!dict)
            throw engine::InvalidCastError("Spoiler is no record of angles");
        for (const auto& [name, value] : *dict)
            angle.Spoiler[name] = Vector(value, "Spoiler." + name);
    }
    angle.HorizontalTrail = Numbers(record.get(), "HorizontalTrail");
    angle.FrontHorizontalTrail = Numbers(record.get(), "FrontHorizontalTrail");
    angle.Wing = Numbers(record.get(), "Wing");
    if (const engine::Value* fin = record->Find("VerticalTrail"); fin != nullptr && !fin->IsNone())
        angle.VerticalTrail = Number(*fin, "VerticalTrail");
    return angle;
}

void RudderAngleData::Read(const engine::Value& asset) {
    const auto record = asset.AsDict();
    if (!record)
        throw engine::InvalidCastError("RudderAngleData is no record");
    // Without this key the flag keeps its present value, which is true by default; a number or a
    // string is not accepted in place of a boolean.
    if (const engine::Value* flag = record->Find("EnableSpeedDownEffect"); flag != nullptr && !flag->IsNone()) {
        if (!flag->Is<bool>())
            throw engine::InvalidCastError("EnableSpeedDownEffect is no boolean");
        EnableSpeedDownEffect = flag->Get<bool>();
    }
    if (const engine::Value* angles = record->Find("RudderAngles"); angles != nullptr && !angles->IsNone()) {
        const auto dict = angles->AsDict();
        if (!dict)
            throw engine::InvalidCastError("RudderAngles is no record of plane templates");
        // Entries are stored one by one, so a throw from a bad entry leaves the earlier ones in
        // RudderAngles.
        for (const auto& [name, entry] : *dict)
            RudderAngles.Set(name, RudderAngle::FromAsset(entry));
    }
}

} // namespace Zarn
