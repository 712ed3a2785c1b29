#pragma once

#include "engine/math/vector.h"
#include "engine/render/renderer.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace Zarn {

class BulletMove;

/// Every cannon shell in flight drawn as a glowing streak, all of them in one draw: a ribbon from
/// the shell back along the way it came, turned to face the camera, bright at its head and fading
/// to its tail, with a glow round the head that still reads when the shell flies straight away. A shell is added when
/// it is fired and leaves when it lands or goes back to its pool; the field makes its object on the first shell of a
/// scene.
class TracerField : public engine::Renderer {
public:
    /// How far behind its shell a streak reaches once the shell has flown that far.
    static constexpr float kLength = 140.0f;
    /// The streak's width near the camera, and how much wider it draws per unit of distance, so
    /// that a far burst still reads as lines rather than dust.
    static constexpr float kWidth = 0.9f;
    static constexpr float kWidthPerDistance = 0.005f;
    /// The glow round a shell's head, in streak widths across.
    static constexpr float kGlow = 2.0f;

    TracerField();
    ~TracerField() override;

    static void Add(BulletMove& shell);
    static void Remove(BulletMove& shell);
    /// The field of this scene, or null before its first shell.
    static TracerField* Current();
    /// Shells the field holds now, and streaks its last drawing built.
    static int ShellCount();
    static int DrawnCount();

    engine::BoundingSphere WorldBounds() const override;
    const engine::Mesh* Geometry(const engine::Camera& camera, engine::Matrix4x4& objectToWorld) override;

private:
    struct Shell {
        engine::Ref<BulletMove> shell;
        engine::Vector3 origin;
    };
    std::vector<Shell> _shells;
    std::unique_ptr<engine::Mesh> _ribbons;
    int _drawn = 0;

    void DropLanded();
};

} // namespace Zarn
