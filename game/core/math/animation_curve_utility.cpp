#include "game/core/math/animation_curve_utility.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <array>
#include <string>

namespace Zarn {

using engine::Value;
using engine::ValueType;

namespace {

// A member read as a float from its text form, so that "0.5" and 0.5 both count; nothing when
// that text is not a number.
std::optional<float> ReadMember(const engine::ValueDict& element, std::string_view name) {
    const Value& member = element.At(name);
    if (member.IsNone())
        throw engine::NullReferenceError("curve key member '" + std::string(name) + "' is null");
    return engine::NumberParse::TryParseSingle(member.ToString());
}

} // namespace

std::optional<engine::AnimationCurve> AnimationCurveUtility::FromJson(std::string_view json) {
    const std::optional<Value> parsed = engine::Json::TryParse(json);
    if (!parsed || parsed->Type() != ValueType::List)
        return std::nullopt;

    engine::AnimationCurve curve;
    for (const Value& item : parsed->AsList()->Items()) {
        if (item.Type() != ValueType::Dict)
            continue;
        const engine::ValueDict& element = *item.AsDict();
        // In this order, each read only once the one before it parsed.
        std::array<float, 4> numbers{};
        const std::array<std::string_view, 4> names{"time", "value", "outTangent", "inTangent"};
        bool complete = true;
        for (std::size_t i = 0; i < names.size() && complete; ++i) {
            const std::optional<float> number = ReadMember(element, names[i]);
            complete = number.has_value();
            if (complete)
                numbers[i] = *number;
        }
        if (complete)
            curve.AddKey(engine::Keyframe{numbers[0], numbers[1], numbers[3], numbers[2]});
    }
    return curve;
}

} // namespace Zarn
