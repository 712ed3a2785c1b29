#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class HeightField;

/// How the sky, sun, fog and water look over one terrain.
struct TerrainAtmosphere {
    Color skyZenith;
    Color skyHorizon;
    /// 0 for a clear sky, 1 for an overcast one.
    float clouds = 0.4f;
    Color fogColour;
    float fogStart = 2500.0f;
    float fogEnd = 16000.0f;
    Color sunColour;
    Vector3 sunDirection{-0.4f, -0.6f, 0.6f};
    Color ambient;
    Color waterShallow;
    Color waterDeep;
    /// Depth below the sea at which the water shows its deep colour.
    float waterDepth = 120.0f;
};

/// A generated terrain as packed: a square grid of heights and colours centred on the world's
/// origin, the sea level and the atmosphere. It is read from the generator's three files (the
/// descriptor, a 16-bit height map and a colour map), so an artist's replacement of either map
/// loads the same way.
class TerrainData {
public:
    /// Throws FormatError for a descriptor, map or size that does not fit.
    static std::shared_ptr<TerrainData> Decode(std::string_view descriptor, std::span<const std::uint8_t> heightPng,
                                               std::span<const std::uint8_t> colourPng);

    const std::string& Name() const { return _name; }
    /// Samples along each side.
    int Samples() const { return _samples; }
    /// World units along each side.
    float Size() const { return _size; }
    float CellSize() const { return _size / static_cast<float>(_samples - 1); }
    float SeaLevel() const { return _seaLevel; }
    /// The world position of the grid's first sample (the low x, low z corner).
    Vector3 Origin() const { return {-_size * 0.5f, 0.0f, -_size * 0.5f}; }
    /// Height of a sample; rows run along z from the low edge.
    float HeightAt(int column, int row) const;
    Color ColourAt(int column, int row) const;
    const TerrainAtmosphere& Atmosphere() const { return _atmosphere; }

    /// The ground's collider surface, on the same grid and triangles as the mesh.
    std::shared_ptr<HeightField> MakeHeightField() const;

private:
    std::string _name;
    int _samples = 0;
    float _size = 0;
    float _seaLevel = 0;
    std::vector<float> _heights;
    std::vector<Color> _colours;
    TerrainAtmosphere _atmosphere;
};

} // namespace engine
