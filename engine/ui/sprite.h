#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// A picture cut from a texture, so that many sprites share one atlas and batch together:
/// its rectangle in the texture's pixels (from the bottom left), its pivot (0..1), its
/// nine-slice border and transparent padding (pixels: left, bottom, right, top), and how
/// many pixels make one unit. Its mesh defaults to the rectangle's quad; a packer may give a
/// tighter one, in units relative to the pivot.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    /// A sprite over a texture known only by its size (for layout and tests without a device).
    static std::shared_ptr<Sprite> Create(Vector2 textureSize, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    std::string name;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 GetPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 GetBorder() const { return _border; }
    Vector4 GetPadding() const { return _padding; }
    void SetPadding(Vector4 padding) { _padding = padding; }

    /// Texture coordinates of the whole rectangle: u min, v min, u max, v max.
    Vector4 OuterUV() const;
    /// Texture coordinates inside the border.
    Vector4 InnerUV() const;

    /// The mesh in units relative to the pivot, with texture points and triangles.
    const std::vector<Vector2>& Vertices() const { return _vertices; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    const std::vector<std::uint16_t>& Triangles() const { return _triangles; }
    void SetMesh(std::vector<Vector2> vertices, std::vector<Vector2> uvs, std::vector<std::uint16_t> triangles);
    /// The box around the mesh, in units.
    Rect Bounds() const;

private:
    std::shared_ptr<Texture> _texture;
    Vector2 _textureSize;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
    Vector4 _padding;
    std::vector<Vector2> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<std::uint16_t> _triangles;
};

} // namespace engine
