#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>

namespace Zarn {

class TouchJoyStick;

/// Publishes the frame's stick: the on-screen stick or the device tilt, whichever the player
/// chose, in the same radians either way, so that the flight never asks which one it was. The
/// entry animation holds it at rest; the inverted-axis setting turns its y around.
class ControlInputMgr : public ComponentSingleton<ControlInputMgr> {
public:
    /// The scene's manager, made when the battle first asks for it.
    static ControlInputMgr& Instance() { return *InstAC(); }

    /// The control output of this frame, each axis within the full deflection.
    engine::Vector2 Output;
    engine::Ref<TouchJoyStick> JoyStick;

    /// Makes the choice of this frame once, whoever asks first, so the output never lags a frame
    /// behind the flight that reads it; later calls in the same frame change nothing.
    void Refresh();

protected:
    void Construct() override {}
    void Release() override {}

private:
    std::int64_t _frame = -1;

    void Step();
};

} // namespace Zarn
