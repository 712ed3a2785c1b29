#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "game/battle/scenery/sphere_bounding_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Texture;
} // namespace engine

namespace Zarn {

/// How a kind of scenery casts shadows.
enum class ShadowCastingMode : std::uint8_t { Off, On, TwoSided, ShadowsOnly };

/// The instance matrices (object to world) of the objects inside one bounding sphere.
struct InstanceObjData {
    std::vector<engine::Matrix4x4> Matrix4X4s;
    int TotalLength() const { return static_cast<int>(Matrix4X4s.size()); }
};

/// The same, with each instance's lightmap scale (x, y) and offset (z, w).
struct LightmapInstanceObjData : InstanceObjData {
    std::vector<engine::Vector4> LightmapOffsets;
};

/// One kind of instanced scenery: its three levels of detail, how it is drawn, its bounding
/// spheres, and which distance bands draw it at which level. The culling groups report each
/// sphere's visibility and band by the sphere's index in its group; until they have, nothing
/// shows.
class AbstractInstanceObjs {
public:
    virtual ~AbstractInstanceObjs() = default;

    std::string Name;
    std::shared_ptr<engine::Mesh> LOD0, LOD1, LOD2;
    std::shared_ptr<engine::Material> Material_LOD0, Material_LOD1, Material_LOD2;
    std::int32_t Layer = 0;
    bool ReceiveShadows = true;
    ShadowCastingMode CastShadows = ShadowCastingMode::Off;
    std::shared_ptr<Zarn::SphereBoundingData> SphereBoundingData;
    /// The farthest band still drawn (-1: no limit), the last band at level 0 (-1: all at level 0)
    /// and the last at level 1 (-1: never level 2).
    std::int32_t MinBandIndex = -1;
    std::int32_t LOD0BandIndex = -1;
    std::int32_t LOD1BandIndex = -1;
    bool AlwaysVisible = false;
    bool AlwaysInvisible = false;
    bool MaxUseLOD0 = false;
    bool MaxUseLOD1 = false;

    /// All instance matrices of the kind.
    virtual int Count() const = 0;
    virtual void Init() = 0;
    /// The instances of the sphere at that local index.
    virtual const InstanceObjData& DataAt(int sphere) const = 0;
    int SphereCount() const;

    /// Fresh state: every sphere invisible, in no band yet.
    void OnEnable();
    bool ContainIndex(int index) const;
    void SetVisible(int index, bool visible);
    void SetDistanceBandIndex(int index, int band);
    bool IsVisible(int local) const;
    int LevelOfDetail(int local) const;

private:
    std::vector<bool> _visibles;
    std::vector<int> _bandIndexs;
};

/// A plain kind: its instances by sphere.
class InstanceObjs : public AbstractInstanceObjs {
public:
    std::vector<InstanceObjData> ObjDatas;

    int Count() const override;
    void Init() override {}
    const InstanceObjData& DataAt(int sphere) const override;
};

/// A kind lit by a lightmap: its instances by sphere, each with where its light is baked.
class LightmapInstanceObjs : public AbstractInstanceObjs {
public:
    std::shared_ptr<engine::Texture> LightmapTex;
    std::int32_t LightmapIndex = 0;
    std::vector<LightmapInstanceObjData> ObjDatas;

    int Count() const override;
    void Init() override;
    const InstanceObjData& DataAt(int sphere) const override;
};

/// One culling group's worth of kinds, with the group's distance bands.
struct AbstractInstanceObjsList {
    std::vector<Zarn::DistanceAndColor> DistanceAndColor;
    std::vector<std::shared_ptr<AbstractInstanceObjs>> Objs;
};

} // namespace Zarn
