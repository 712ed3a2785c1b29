#pragma once

#include "game/ui/binding/property.h"

#include <cstdint>

namespace Zarn {

// The typed properties compare without boxing, and the floating-point ones with a tolerance that
// suits a UI value: a change no control can show notifies nobody. Model code prefers them to the
// plain `Property<T>` for value types.

/// A flag.
class BoolProperty final : public Property<bool> {
public:
    using Property<bool>::Property;
    bool IsValueDifferent(const bool& value) const override;
    std::string ClassName() const override;
};

/// An unsigned byte.
class ByteProperty final : public Property<std::uint8_t> {
public:
    using Property<std::uint8_t>::Property;
    bool IsValueDifferent(const std::uint8_t& value) const override;
    std::string ClassName() const override;
};

/// A signed 16-bit number.
class ShortProperty final : public Property<std::int16_t> {
public:
    using Property<std::int16_t>::Property;
    bool IsValueDifferent(const std::int16_t& value) const override;
    std::string ClassName() const override;
};

/// A signed 32-bit number.
class IntProperty final : public Property<std::int32_t> {
public:
    using Property<std::int32_t>::Property;
    bool IsValueDifferent(const std::int32_t& value) const override;
    std::string ClassName() const override;
};

/// A signed 64-bit number.
class LongProperty final : public Property<std::int64_t> {
public:
    using Property<std::int64_t>::Property;
    bool IsValueDifferent(const std::int64_t& value) const override;
    std::string ClassName() const override;
};

/// A float; values within a millionth of the larger magnitude count as the same.
class FloatProperty final : public Property<float> {
public:
    using Property<float>::Property;
    bool IsValueDifferent(const float& value) const override;
    std::string ClassName() const override;
};

/// A double, compared as floats are once both are narrowed to single precision.
class DoubleProperty final : public Property<double> {
public:
    using Property<double>::Property;
    bool IsValueDifferent(const double& value) const override;
    std::string ClassName() const override;
};

/// A 2D vector; a move shorter than 1e-5 counts as none.
class Vector2Property final : public Property<engine::Vector2> {
public:
    using Property<engine::Vector2>::Property;
    bool IsValueDifferent(const engine::Vector2& value) const override;
    std::string ClassName() const override;
};

/// A 3D vector; a move shorter than 1e-5 counts as none.
class Vector3Property final : public Property<engine::Vector3> {
public:
    using Property<engine::Vector3>::Property;
    bool IsValueDifferent(const engine::Vector3& value) const override;
    std::string ClassName() const override;
};

/// A 4D vector; a move shorter than 1e-5 counts as none.
class Vector4Property final : public Property<engine::Vector4> {
public:
    using Property<engine::Vector4>::Property;
    bool IsValueDifferent(const engine::Vector4& value) const override;
    std::string ClassName() const override;
};

/// A colour, compared as the vector (r, g, b, a).
class ColorProperty final : public Property<engine::Color> {
public:
    using Property<engine::Color>::Property;
    bool IsValueDifferent(const engine::Color& value) const override;
    std::string ClassName() const override;
};

/// A rotation; only rotations whose dot product is all but 1 count as the same, so a quaternion
/// and its negation differ.
class QuaternionProperty final : public Property<engine::Quaternion> {
public:
    using Property<engine::Quaternion>::Property;
    bool IsValueDifferent(const engine::Quaternion& value) const override;
    std::string ClassName() const override;
};

} // namespace Zarn
