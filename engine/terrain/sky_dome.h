#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace engine {

class Material;
struct TerrainAtmosphere;

/// The sky over a battle: a dome that stays centred on the viewer, so it is always at the same
/// distance, drawn before everything else and never in front of it.
class SkyDome : public Component {
public:
    static constexpr float kRadius = 38000.0f;

    /// Whether the dome moves to the viewer each frame; off when a scene component places it.
    bool followViewer = true;

    /// Adds the dome's renderer to this object, coloured for that atmosphere.
    void Build(const TerrainAtmosphere& atmosphere);
    /// Shrinks the dome so that all of it lies within `farClip` of a viewer `height` above or
    /// below its centre: a camera clips away whatever lies past its far plane, sky included.
    void FitWithin(float farClip, float height);
    /// The dome's radius as last fitted.
    float Radius() const;

protected:
    void OnLateFrame() override;

private:
    std::shared_ptr<Material> _material;
};

} // namespace engine
