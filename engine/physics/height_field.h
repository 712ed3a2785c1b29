#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace engine {

/// A terrain's heights on a regular grid over x and z. Each cell is two triangles split along
/// its diagonal from the low corner to the high one; heights between samples lie on those
/// triangles, so the queries here and a ray against the terrain's collider agree.
class HeightField {
public:
    /// `heights` holds `columns` samples along x for each of `rows` rows along z, row by row,
    /// in world units above `origin`; the grid's first sample sits at `origin`. Throws
    /// ArgumentError for fewer than 2 × 2 samples, a wrong count or a non-positive cell size.
    HeightField(int columns, int rows, std::vector<float> heights, Vector3 origin, Vector2 cellSize);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    Vector3 Origin() const { return _origin; }
    Vector2 CellSize() const { return _cellSize; }
    /// World size covered along x and z.
    Vector2 Size() const;
    float SampleAt(int column, int row) const;

    /// World height of the surface at (x, z); points outside take the nearest edge.
    float SampleHeight(float x, float z) const;
    /// The surface's upward unit normal at (x, z).
    Vector3 Normal(float x, float z) const;
    bool Contains(float x, float z) const;

    /// The surface as triangles, for its collider: vertices in world space and indices.
    const std::vector<Vector3>& Vertices() const;
    const std::vector<int>& Indices() const;

private:
    int _columns;
    int _rows;
    std::vector<float> _heights;
    Vector3 _origin;
    Vector2 _cellSize;
    mutable std::vector<Vector3> _vertices;
    mutable std::vector<int> _indices;

    // The facet of the triangle under (x, z): height = base + slope.x·dx + slope.y·dz.
    struct Facet {
        float base;
        Vector2 slope;
        Vector2 corner;
    };
    Facet FacetAt(float x, float z) const;
};

} // namespace engine
