#pragma once

#include <memory>

namespace engine {

class GameObject;
class Mesh;

/// What the program shows until the launch scene takes over: a sky-coloured clear that the fog
/// meets at the horizon, the sun, and a low-poly ground with a few hills, seen from a camera a
/// little above it.
class DemoScene {
public:
    /// Ground height in metres at a point of the plane: a few round hills on gently rolling land.
    static float Height(float x, float z);
    /// Flat-shaded ground, coloured by height and slope, wound to face up.
    static std::shared_ptr<Mesh> GroundMesh();
    /// Sets the light and fog and builds the camera and the ground in the active scene; returns
    /// the camera's object.
    static GameObject& Build();
};

} // namespace engine
