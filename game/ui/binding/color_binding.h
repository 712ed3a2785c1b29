#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/value_type_binding.h"

namespace Zarn {

/// Shows a colour property; opaque white while unbound.
class ColorBinding : public ValueTypeBinding<engine::Color> {
protected:
    engine::Color UnboundValue() const override;
};

/// Shows a 2D vector property; zero while unbound.
class Vector2Binding : public ValueTypeBinding<engine::Vector2> {};

/// Shows a 3D vector property; zero while unbound.
class Vector3Binding : public ValueTypeBinding<engine::Vector3> {};

} // namespace Zarn
