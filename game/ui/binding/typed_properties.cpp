/*
 * Decides for the typed properties whether a write is a real change. Property::SetValue calls
 * these overrides and, when they answer false, neither stores the value nor tells the listeners.
 * The comparison is therefore with the last stored value, so small steps that are dropped one by
 * one still add up until they pass the tolerance.
 */
#include "game/ui/binding/typed_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zarn {
namespace {

// Squared distances below (1e-5)², in single precision, are no move.
constexpr float kVectorEpsilonSquared = 9.9999994e-11f;
// The dot product of unit quaternions is the cosine of half the angle between them, so this is
// about 0.16 degrees.
constexpr float kQuaternionSame = 0.999999f;
constexpr float kRelativeTolerance = 1e-6f;

// The tolerance grows with the larger magnitude: at 1000 it is 0.001, so 1000.0005 counts as
// equal. The tiny floor keeps it above zero, without which the strict comparison would call 0 and
// 0 different.
bool ApproximatelyEqual(float a, float b) {
    const float floor = std::numeric_limits<float>::min() * 8.0f;
    return std::fabs(b - a) < std::max(kRelativeTolerance * std::max(std::fabs(a), std::fabs(b)), floor);
}

// Works on squares to spare the root: a step of 0.000006 gives 3.6e-11 and is ignored, one of
// 0.000012 gives 1.44e-10 and counts.
bool Moved(float squaredDistance) {
    return !(squaredDistance < kVectorEpsilonSquared);
}

float Square(float v) {
    return v * v;
}

} // namespace

bool BoolProperty::IsValueDifferent(const bool& value) const {
    return Value != value;
}
std::string BoolProperty::ClassName() const {
    return "BoolProperty";
}

bool ByteProperty::IsValueDifferent(const std::uint8_t& value) const {
    return Value != value;
}
std::string ByteProperty::ClassName() const {
    return "ByteProperty";
}

bool ShortProperty::IsValueDifferent(const std::int16_t& value) const {
    return Value != value;
}
std::string ShortProperty::ClassName() const {
    return "ShortProperty";
}

bool IntProperty::IsValueDifferent(const std::int32_t& value) const {
    return Value != value;
}
std::string IntProperty::ClassName() const {
    return "IntProperty";
}

bool LongProperty::IsValueDifferent(const std::int64_t& value) const {
    return Value != value;
}
std::string LongProperty::ClassName() const {
    return "LongProperty";
}

bool FloatProperty::IsValueDifferent(const float& value) const {
    return !ApproximatelyEqual(Value, value);
}
std::string FloatProperty::ClassName() const {
    return "FloatProperty";
}

bool DoubleProperty::IsValueDifferent(const double& value) const {
    // Doubles that round to the same float count as equal.
    return !ApproximatelyEqual(static_cast<float>(Value), static_cast<float>(value));
}
std::string DoubleProperty::ClassName() const {
    return "DoubleProperty";
}

bool Vector2Property::IsValueDifferent(const engine::Vector2& value) const {
    return Moved(Square(Value.x - value.x) + Square(Value.y - value.y));
}
std::string Vector2Property::ClassName() const {
    return "Vector2Property";
}

bool Vector3Property::IsValueDifferent(const engine::Vector3& value) const {
    return Moved(Square(Value.x - value.x) + Square(Value.y - value.y) + Square(Value.z - value.z));
}
std::string Vector3Property::ClassName() const {
    return "Vector3Property";
}

bool Vector4Property::IsValueDifferent(const engine::Vector4& value) const {
    return Moved(Square(Value.x - value.x) + Square(Value.y - value.y) + Square(Value.z - value.z) +
                 Square(Value.w - value.w));
}
std::string Vector4Property::ClassName() const {
    return "Vector4Property";
}

bool ColorProperty::IsValueDifferent(const engine::Color& value) const {
    return Moved(Square(Value.r - value.r) + Square(Value.g - value.g) + Square(Value.b - value.b) +
                 Square(Value.a - value.a));
}
std::string ColorProperty::ClassName() const {
    return "ColorProperty";
}

bool QuaternionProperty::IsValueDifferent(const engine::Quaternion& value) const {
    // A default-built property holds all zeros, whose dot product with a finite rotation is 0, so
    // its first such write counts as a change.
    return engine::Quaternion::Dot(Value, value) <= kQuaternionSame;
}
std::string QuaternionProperty::ClassName() const {
    return "QuaternionProperty";
}

} // namespace Zarn
