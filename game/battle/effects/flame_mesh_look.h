#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// The look of the flame meshes below its object: each is drawn unlit and additive, its vertex
/// colours (hot at the nozzle, dark at the tip) lit by how squarely the eye meets the surface,
/// or, as an outline, by how closely it grazes it. The tint the plane appearance gives the
/// renderers ("_TintColor") colours them by `tint`. The meshes take this object's layer, so that
/// a haze mesh on the flame layer is drawn only into the haze mask.
class FlameMeshLook : public engine::Component {
public:
    /// 0: bright where the surface faces the eye; 1: bright along its silhouette.
    float rim = 0.0f;
    float strength = 1.0f;
    /// How far the plane's engine colour takes over from white, 0 to 1.
    float tint = 0.0f;
    /// Drawn from inside too, as a haze the camera may sit in.
    bool bothSides = false;

    /// Dresses every mesh renderer below the object.
    void Apply();

protected:
    void OnObjectCreated() override { Apply(); }
};

} // namespace Zarn
