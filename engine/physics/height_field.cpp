/*
 * Answers height and normal queries on a grid of samples, and supplies the same surface as
 * triangles for the collider. A query turns world x and z into grid units, picks a cell and then
 * one of its two triangles through FacetAt, and reads the plane of that triangle. Vertices and
 * Indices must split cells along the same diagonal as FacetAt, or ray hits and sampled heights
 * would part.
 */
#include "engine/physics/height_field.h"

#include "engine/base/errors.h"

#include <fmt/format.h>

namespace engine {

HeightField::HeightField(int columns, int rows, std::vector<float> heights, Vector3 origin, Vector2 cellSize)
    : _columns(columns), _rows(rows), _heights(std::move(heights)), _origin(origin), _cellSize(cellSize) {
    // The size limits come first, so negative counts never reach the casts. The negated
    // comparisons also reject NaN cell sizes.
    if (columns < 2 || rows < 2 ||
        _heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) || !(cellSize.x > 0.0f) ||
        !(cellSize.y > 0.0f)) {
        throw ArgumentError(fmt::format("A height field of {} x {} samples cannot hold {} heights in cells of {} x {}",
                                        columns, rows, _heights.size(), cellSize.x, cellSize.y));
    }
}

Vector2 HeightField::Size() const {
    return {_cellSize.x * static_cast<float>(_columns - 1), _cellSize.y * static_cast<float>(_rows - 1)};
}

float HeightField::SampleAt(int column, int row) const {
    column = std::clamp(column, 0, _columns - 1);
    row = std::clamp(row, 0, _rows - 1);
    return _heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
                    static_cast<std::size_t>(column)];
}

bool HeightField::Contains(float x, float z) const {
    const Vector2 size = Size();
    return x >= _origin.x && z >= _origin.z && x <= _origin.x + size.x && z <= _origin.z + size.y;
}

HeightField::Facet HeightField::FacetAt(float x, float z) const {
    const float gx = std::clamp((x - _origin.x) / _cellSize.x, 0.0f, static_cast<float>(_columns - 1));
    const float gz = std::clamp((z - _origin.z) / _cellSize.y, 0.0f, static_cast<float>(_rows - 1));
    // The far edge belongs to the last cell: with 3 columns, gx = 2 gives i = 1 and u = 1, so i +
    // 1 stays on the grid.
    const int i = std::min(static_cast<int>(gx), _columns - 2);
    const int j = std::min(static_cast<int>(gz), _rows - 2);
    const float u = gx - static_cast<float>(i);
    const float v = gz - static_cast<float>(j);
    const float h00 = SampleAt(i, j);
    const float h10 = SampleAt(i + 1, j);
    const float h01 = SampleAt(i, j + 1);
    const float h11 = SampleAt(i + 1, j + 1);
    Facet facet{h00, {}, {static_cast<float>(i), static_cast<float>(j)}};
    // Slopes are height change per cell, not per world unit. With h00 = 0, h01 = 2, h11 = 3 and
    // (u, v) = (0.25, 0.75), the slope is (1, 2) and the height 0.25 + 1.5 = 1.75. On the diagonal
    // both triangles give the same height.
    if (v >= u) {
        facet.slope = {h11 - h01, h01 - h00}; // the triangle (00, 01, 11)
    } else {
        facet.slope = {h10 - h00, h11 - h10}; // the triangle (00, 11, 10)
    }
    return facet;
}

float HeightField::SampleHeight(float x, float z) const {
    // Clamped just as in FacetAt, so the offsets from the facet's corner stay within 0..1.
    const float gx = std::clamp((x - _origin.x) / _cellSize.x, 0.0f, static_cast<float>(_columns - 1));
    const float gz = std::clamp((z - _origin.z) / _cellSize.y, 0.0f, static_cast<float>(_rows - 1));
    const Facet facet = FacetAt(x, z);
    return _origin.y + facet.base + facet.slope.x * (gx - facet.corner.x) + facet.slope.y * (gz - facet.corner.y);
}

Vector3 HeightField::Normal(float x, float z) const {
    const Facet facet = FacetAt(x, z);
    // Dividing by the cell size turns the slopes per cell into slopes per world unit.
    return Vector3{-facet.slope.x / _cellSize.x, 1.0f, -facet.slope.y / _cellSize.y}.Normalized();
}

// Built on the first call and kept, as the heights do not change after construction. The
// collider's mesh borrows this array, so it must not be rebuilt or resized.
const std::vector<Vector3>& HeightField::Vertices() const {
    if (_vertices.empty()) {
        _vertices.reserve(_heights.size());
        for (int j = 0; j < _rows; ++j) {
            for (int i = 0; i < _columns; ++i) {
                _vertices.push_back({_origin.x + _cellSize.x * static_cast<float>(i), _origin.y + SampleAt(i, j),
                                     _origin.z + _cellSize.y * static_cast<float>(j)});
            }
        }
    }
    return _vertices;
}

const std::vector<int>& HeightField::Indices() const {
    if (_indices.empty()) {
        _indices.reserve(static_cast<std::size_t>(_columns - 1) * static_cast<std::size_t>(_rows - 1) * 6);
        for (int j = 0; j + 1 < _rows; ++j) {
            for (int i = 0; i + 1 < _columns; ++i) {
                const int p00 = j * _columns + i;
                const int p10 = p00 + 1;
                const int p01 = p00 + _columns;
                const int p11 = p01 + 1;
                // Both triangles wind so that their normals point up. With 3 columns, the cell at
                // i = 1, j = 0 gives 1, 4, 5 and 1, 5, 2, which index Vertices in its row-by-row
                // order.
                _indices.insert(_indices.end(), {p00, p01, p11, p00, p11, p10});
            }
        }
    }
    return _indices;
}

} // namespace engine
