#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Routine;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zarn {

/// One line of a developer's drawing, in world space.
struct GizmoLine {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color color;
};

/// Developers' drawings of a camera's view volume: each gives the twelve edges of the volume,
/// near rectangle, far rectangle, then the four edges between them.
class GizmosEx {
public:
    /// The eight clip-space points through the camera's inverse projection and then into the world.
    static std::vector<GizmoLine> DrawProjection(const engine::Camera& camera, const std::array<engine::Vector3, 8>& p,
                                                 engine::Color color);
    static std::vector<GizmoLine> DrawViewFrustum(const engine::Camera& camera, engine::Color color);
    /// The frustum with its sides moved by the offsets (all 0: the plain frustum).
    static std::vector<GizmoLine> DrawViewFrustumEx(const engine::Camera& camera, float leftex, float rightex,
                                                    float downex, float upex, engine::Color color);
    /// The frustum of a projection placed by a to-world matrix whose z axis is turned round.
    static std::vector<GizmoLine> DrawViewFrustum(const engine::Matrix4x4& projection, const engine::Matrix4x4& toWorld,
                                                  engine::Color color);
    /// The corners of the clip cube, in the order the drawings take them.
    static std::array<engine::Vector3, 8> CubeCorners(float leftex = 0, float rightex = 0, float downex = 0,
                                                      float upex = 0);
};

/// The view direction mirrored at each vertex of the object's mesh, as a ray coloured by its
/// direction: a check of a model's normals against a camera. Its rays are in the object's space.
class ShowRays : public engine::Component {
public:
    engine::Ref<engine::Camera> curCamera;
    float gizmosSize = 1.0f;

    /// The rays for the current camera; none without a camera, and none (with a warning, once the
    /// mesh is looked for) on an object without a mesh.
    std::vector<GizmoLine> DrawGizmos();

private:
    engine::Ref<engine::MeshRenderer> curFilter;
    bool _lookedUp = false;
};

/// Flies its object with the keyboard: W, S, A and D along its own axes, the arrows turn it.
class KeyboardMove : public engine::Component {
public:
    float Speed = 200.0f;
    /// Degrees a second.
    float RotateSpeed = 40.0f;

protected:
    void OnFrame() override;
};

/// A missile trail for promotional footage: it speeds up towards 700 along its own z axis and
/// is switched off after `disappearTime`; its glowing head faces the camera.
class CGMissile : public engine::Component {
public:
    float speed = 0.0f;
    float disappearTime = 5.0f;
    engine::Ref<engine::Transform> redHead;

    /// Starts a flight; flights already under way go on alongside.
    void Fire();

protected:
    void OnFrame() override;

private:
    engine::Routine Flight();
};

/// Fires its missile trail when the key F goes down.
class CGPlane : public engine::Component {
public:
    engine::Ref<CGMissile> missileTrace;

protected:
    void OnFrame() override;
};

/// An explosion for footage: its active particle systems start again from nothing.
class CGExplosion : public engine::Component {
public:
    float lastTime = 1.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    /// The pool name is not used.
    void Play(const std::string& poolName);
};

/// Plane posing help: takes the rudder animations off every plane in the scene, so that a pose
/// stays as set.
class GetAllPlane : public engine::Component {
public:
    static void DestroyRudderAnimation();
};

/// The mount points of plane templates: per plane, each labelled child's local position.
class GetAllPlanePosition : public engine::Component {
public:
    /// The children looked for, in order, with their labels.
    static const std::vector<std::pair<std::string, std::string>>& MountPoints();
    /// The record of one plane: label to the child's local position, "(x, y, z)" with four decimals.
    static std::map<std::string, std::string> Record(const engine::Transform& plane);
    /// The records of these planes by name, logged as JSON; the text is returned.
    static std::string GetPosition(const std::vector<engine::Transform*>& planes);
};

} // namespace Zarn
