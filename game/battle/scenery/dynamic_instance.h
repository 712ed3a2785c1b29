#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/render/shader_values.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Material;
} // namespace engine

namespace Zarn {

class AbstractInstanceObjs;
class InstanceObjs;
class LightmapInstanceObjs;

/// What the instance manager draws one kind with.
class IDynamicInstance {
public:
    virtual ~IDynamicInstance() = default;
    /// Regathers the lists when the culling state changed, then draws each level that has any.
    virtual void OnUpdate(bool stateChange, const engine::Camera& camera, bool debugColor) = 0;
    virtual const AbstractInstanceObjs* Obj() const = 0;
    virtual void Unload() = 0;
};

/// Draws a plain kind: up to three lists of matrices, one per level of detail, gathered from the
/// visible spheres into arrays made once, and one instanced call per level with any in it.
class DynamicInstance : public IDynamicInstance {
public:
    /// The most instances a plain kind draws at one level.
    static constexpr int MaxLenght = 1022;

    explicit DynamicInstance(std::shared_ptr<AbstractInstanceObjs> obj);

    void OnUpdate(bool stateChange, const engine::Camera& camera, bool debugColor) override;
    const AbstractInstanceObjs* Obj() const override { return _obj.get(); }
    void Unload() override;
    /// Instances gathered at a level.
    int CountAt(int level) const { return _counts[static_cast<std::size_t>(level)]; }
    const std::vector<engine::Matrix4x4>& MatricesAt(int level) const {
        return _matrices[static_cast<std::size_t>(level)];
    }

protected:
    /// Arrays of that size for the levels the kind draws; -1 leaves a level without.
    void MakeLevels(int size);
    virtual void Gather();
    virtual void AfterGather() {}
    virtual const engine::MaterialPropertyBlock* BlockAt(int level) const { return nullptr; }
    bool HasLevel(int level) const { return _made[static_cast<std::size_t>(level)]; }
    /// Appends what fits of `count` items at `level`; returns how many were taken.
    int Room(int level, int count) const;

    std::shared_ptr<AbstractInstanceObjs> _obj;
    std::array<std::vector<engine::Matrix4x4>, 3> _matrices;
    std::array<int, 3> _counts{};
    std::array<std::shared_ptr<engine::Material>, 3> _materials;
    std::array<bool, 3> _made{};
    bool _inited = false;
};

/// Draws a lightmapped kind: the same, with each level's lightmap offsets and a property block
/// that carries the kind's lightmap.
class LightmapDynamicInstance : public DynamicInstance {
public:
    explicit LightmapDynamicInstance(std::shared_ptr<LightmapInstanceObjs> obj);

    void Unload() override;
    const std::vector<engine::Vector4>& OffsetsAt(int level) const { return _offsets[static_cast<std::size_t>(level)]; }
    const engine::MaterialPropertyBlock& Block(int level) const { return _blocks[static_cast<std::size_t>(level)]; }

protected:
    void Gather() override;
    void AfterGather() override;
    const engine::MaterialPropertyBlock* BlockAt(int level) const override;

private:
    std::array<std::vector<engine::Vector4>, 3> _offsets;
    std::array<engine::MaterialPropertyBlock, 3> _blocks;
};

} // namespace Zarn
