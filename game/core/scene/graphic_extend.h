#pragma once

namespace engine {
class Graphic;
}

/// The colour of a UI graphic as four floats from 0 to 1, for Lua scripts. A missing or
/// destroyed graphic throws `NullReferenceError`.
class GraphicExtend {
public:
    static void SetColor(engine::Graphic* graphic, float r, float g, float b, float a);
    static void GetColor(const engine::Graphic* graphic, float& r, float& g, float& b, float& a);
};
