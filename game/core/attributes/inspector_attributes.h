#pragma once

#include "engine/math/vector.h"
#include "game/core/attributes/attribute_color.h"

#include <limits>
#include <string>

namespace Zarn::Inspector {

// Markers that describe how a member is shown and edited in an object inspector. They carry data
// only; nothing in the game reads them while it runs, and with no editor they document intent.

/// The base of markers that choose how a field is drawn.
class DrawerAttribute {
public:
    virtual ~DrawerAttribute() = default;
};

/// The base of the other markers.
class MarkerAttribute {
public:
    virtual ~MarkerAttribute() = default;
};

/// An integer field that holds a layer number.
class LayerAttribute : public DrawerAttribute {
public:
    LayerAttribute() = default;
};

/// A float field kept above a lower limit. Users can set only the lower limit.
class LimitAttribute : public DrawerAttribute {
public:
    enum class Mode : std::int32_t { LimitLower = 0, LimitUpper = 1, LimitBoth = 2 };

    explicit LimitAttribute(float lowerLimit) : LimitAttribute(Mode::LimitLower, lowerLimit, kNoUpperLimit) {}

    Mode GetMode() const { return _limitMode; }
    float LowerLimit() const { return _lowerLimit; }
    float UpperLimit() const { return _upperLimit; }

private:
    static constexpr float kNoUpperLimit = std::numeric_limits<float>::max();

    LimitAttribute(Mode mode, float lowerLimit, float upperLimit)
        : _limitMode(mode), _lowerLimit(lowerLimit), _upperLimit(upperLimit) {}

    Mode _limitMode;
    float _lowerLimit;
    float _upperLimit;
};

/// A field shown but not editable (in the given mode).
class InspectorReadOnly : public DrawerAttribute {
public:
    explicit InspectorReadOnly(InspectorDiplayMode mode = InspectorDiplayMode::AlwaysEnabled) : Mode(mode) {}

    InspectorDiplayMode Mode;
};

/// A float field edited on a scale from `Min` to `Max`, naming the method to call on a change.
class ScaleAttribute : public DrawerAttribute {
public:
    explicit ScaleAttribute(std::string callback, float min = 0.0f, float max = 1.0f)
        : ValueChangeCallback(std::move(callback)), Max(max), Min(min) {}

    std::string ValueChangeCallback;
    float Max;
    float Min;
};

/// A method offered as a button.
class InspectorButtonAttribute : public MarkerAttribute {
public:
    explicit InspectorButtonAttribute(InspectorDiplayMode mode = InspectorDiplayMode::AlwaysEnabled,
                                      std::string methodName = "")
        : MethodName(std::move(methodName)), Mode(mode) {}
    explicit InspectorButtonAttribute(std::string methodName)
        : InspectorButtonAttribute(InspectorDiplayMode::AlwaysEnabled, std::move(methodName)) {}

    std::string MethodName;
    InspectorDiplayMode Mode;
};

/// A member shown in the inspector, under a name and a tint of its own.
class ShowInInspectorAttribute : public MarkerAttribute {
public:
    explicit ShowInInspectorAttribute(std::string showName = "", AttributeColor color = AttributeColor::None,
                                      bool writeable = false)
        : ShowName(std::move(showName)), Writeable(writeable), Color(Utils::GetColor(color)) {}

    std::string ShowName;
    bool Writeable;
    engine::Color Color;
};

} // namespace Zarn::Inspector

namespace Zarn {

/// An enumeration field edited as a set of flags.
class EnumFlagsAttribute : public Inspector::DrawerAttribute {
public:
    EnumFlagsAttribute() = default;
};

/// A property that may be filled in from outside.
class InjectablePropertyAttribute : public Inspector::MarkerAttribute {
public:
    InjectablePropertyAttribute() = default;
};

} // namespace Zarn
