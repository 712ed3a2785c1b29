/*
 * Stores, per sphere, the visibility and distance band reported by the culling group, and derives
 * from them whether and at which level a sphere is drawn. Setters take group indices, while the
 * queries take local ones starting at 0. OnEnable must run first, as it sizes both arrays.
 */
#include "game/battle/scenery/instance_objs.h"

namespace Zarn {

int AbstractInstanceObjs::SphereCount() const {
    return SphereBoundingData ? static_cast<int>(SphereBoundingData->Spheres.size()) : 0;
}

void AbstractInstanceObjs::OnEnable() {
    _visibles.assign(static_cast<std::size_t>(SphereCount()), false);
    _bandIndexs.assign(static_cast<std::size_t>(SphereCount()), -1);
}

bool AbstractInstanceObjs::ContainIndex(int index) const {
    return SphereBoundingData && index >= SphereBoundingData->IndexRange.From &&
           index <= SphereBoundingData->IndexRange.To;
}

// Call only after ContainIndex has accepted the index. With a range of {5, 7}, group index 6
// becomes local index 1.
void AbstractInstanceObjs::SetVisible(int index, bool visible) {
    _visibles.at(static_cast<std::size_t>(index - SphereBoundingData->IndexRange.From)) = visible;
}

void AbstractInstanceObjs::SetDistanceBandIndex(int index, int band) {
    _bandIndexs.at(static_cast<std::size_t>(index - SphereBoundingData->IndexRange.From)) = band;
}

bool AbstractInstanceObjs::IsVisible(int local) const {
    if (!_visibles.at(static_cast<std::size_t>(local)))
        return false;
    if (MinBandIndex < 0)
        return true;
    const int band = _bandIndexs[static_cast<std::size_t>(local)];
    // The limit is inclusive: with MinBandIndex 2, band 2 is drawn and band 3 is not. A sphere
    // with no band yet counts as within it.
    return band < 0 || band <= MinBandIndex;
}

// With LOD0BandIndex 0 and LOD1BandIndex 2, band 0 gives level 0, bands 1 and 2 give level 1, and
// band 3 gives level 2, or 1 if MaxUseLOD1 is set.
int AbstractInstanceObjs::LevelOfDetail(int local) const {
    const int band = _bandIndexs.at(static_cast<std::size_t>(local));
    if (band < 0 || MaxUseLOD0)
        return 0;
    if (LOD0BandIndex < 0 || band <= LOD0BandIndex)
        return 0;
    if (MaxUseLOD1)
        return 1;
    return LOD1BandIndex >= 0 && band > LOD1BandIndex ? 2 : 1;
}

int InstanceObjs::Count() const {
    int total = 0;
    for (const InstanceObjData& data : ObjDatas)
        total += data.TotalLength();
    return total;
}

const InstanceObjData& InstanceObjs::DataAt(int sphere) const {
    return ObjDatas.at(static_cast<std::size_t>(sphere));
}

int LightmapInstanceObjs::Count() const {
    int total = 0;
    for (const LightmapInstanceObjData& data : ObjDatas)
        total += data.TotalLength();
    return total;
}

void LightmapInstanceObjs::Init() {
    // Each sphere's data needs nothing more once loaded.
}

const InstanceObjData& LightmapInstanceObjs::DataAt(int sphere) const {
    return ObjDatas.at(static_cast<std::size_t>(sphere));
}

} // namespace Zarn
