#pragma once

#include "engine/math/vector.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/boolean_binding.h"

namespace Zarn {

/// Shows or hides its own object. It stays subscribed while the object is hidden, so a later
/// change shows it again.
class ActiveBinding : public BooleanBinding {
protected:
    void ApplyNewValue(bool value) override;
};

/// Moves its own object to one of two positions by the state.
class ActivePositionBinding : public BooleanBinding {
public:
    engine::Vector3 ActivePosition;
    engine::Vector3 DeactivePosition;
    engine::Space Space = engine::Space::Self;

protected:
    void ApplyNewValue(bool value) override;
};

} // namespace Zarn
