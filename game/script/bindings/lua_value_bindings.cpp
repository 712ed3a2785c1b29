#include "game/script/bindings/lua_value_bindings.h"

namespace Zarn {

engine::AnimationCurve LuaRollTextBinding::DefaultDeformEase() {
    // (time, value, tangent): each key's in- and out-tangents are equal.
    return engine::AnimationCurve({
        {0.0f, 0.0f, 0.2390434f, 0.2390434f},
        {0.2f, -0.4f, 1.000017f, 1.000017f},
        {0.27f, 0.25f, 2.048463f, 2.048463f},
        {0.38f, -0.2f, 1.409352f, 1.409352f},
        {0.5f, 0.2f, 2.300143f, 2.300143f},
        {0.65f, -0.1f, 0.5501582f, 0.5501582f},
        {0.85f, 0.1f, 0.1097313f, 0.1097313f},
        {1.0f, 0.0f, 1.0f, 1.0f},
    });
}

} // namespace Zarn
