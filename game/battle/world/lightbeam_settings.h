#pragma once

namespace Zarn {

/// The shape of a light-beam mesh: a cone's length, its radii at the top and the bottom, and how
/// finely it is divided around and along.
struct LightbeamSettings {
    float Length = 10.0f;
    float RadiusTop = 1.0f;
    float RadiusBottom = 5.0f;
    int Subdivisions = 25;
    int SubdivisionsHeight = 6;
};

} // namespace Zarn
