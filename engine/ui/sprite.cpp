/*
 * Builds a sprite's quad and texture coordinates from a pixel rectangle, and lets a custom mesh
 * replace them. Both Create overloads end in the one that takes a size, which fills the fields
 * first and then derives the mesh from them. Bounds reads whichever mesh is current, while OuterUV
 * and InnerUV depend only on the rectangle, border and texture size.
 */
#include "engine/ui/sprite.h"

#include "engine/base/errors.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    if (!texture)
        throw ArgumentError("a sprite needs a texture");
    const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    auto sprite = Create(size, rect, pivot, pixelsPerUnit, border);
    sprite->_texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(Vector2 textureSize, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    if (!(pixelsPerUnit > 0.0f))
        throw ArgumentError("pixels per unit must be above 0");
    auto sprite = std::make_shared<Sprite>();
    sprite->_textureSize = textureSize;
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_border = border;
    // OuterUV reads the texture size and rectangle, so both must be stored before this call.
    const Vector4 uv = sprite->OuterUV();
    // The pivot becomes the origin: a 200 by 100 rectangle with pivot (0.5, 0.5) at 100 pixels per
    // unit spans -1 to 1 across and -0.5 to 0.5 up.
    const float left = -pivot.x * rect.width / pixelsPerUnit, bottom = -pivot.y * rect.height / pixelsPerUnit;
    const float right = left + rect.width / pixelsPerUnit, top = bottom + rect.height / pixelsPerUnit;
    sprite->_vertices = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    sprite->_uvs = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    // The corners run bottom left, top left, top right, bottom right; the two triangles share the
    // diagonal from 0 to 2.
    sprite->_triangles = {0, 1, 2, 2, 3, 0};
    return sprite;
}

Vector4 Sprite::OuterUV() const {
    if (_textureSize.x <= 0.0f || _textureSize.y <= 0.0f)
        return {};
    return {_rect.XMin() / _textureSize.x, _rect.YMin() / _textureSize.y, _rect.XMax() / _textureSize.x,
            _rect.YMax() / _textureSize.y};
}

Vector4 Sprite::InnerUV() const {
    if (_textureSize.x <= 0.0f || _textureSize.y <= 0.0f)
        return {};
    // The border is taken inwards from each side: for x from 64 to 96 in a texture 256 wide,
    // borders of 8 give 72 / 256 to 88 / 256.
    return {(_rect.XMin() + _border.x) / _textureSize.x, (_rect.YMin() + _border.y) / _textureSize.y,
            (_rect.XMax() - _border.z) / _textureSize.x, (_rect.YMax() - _border.w) / _textureSize.y};
}

void Sprite::SetMesh(std::vector<Vector2> vertices, std::vector<Vector2> uvs, std::vector<std::uint16_t> triangles) {
    // All checks come before the first assignment, so a refused mesh leaves the old one whole. An
    // empty mesh passes.
    if (uvs.size() != vertices.size() || triangles.size() % 3 != 0)
        throw ArgumentError("a sprite mesh needs one texture point per vertex and whole triangles");
    for (std::uint16_t index : triangles) {
        if (index >= vertices.size())
            throw IndexError("sprite triangle index past its vertices");
    }
    _vertices = std::move(vertices);
    _uvs = std::move(uvs);
    _triangles = std::move(triangles);
}

Rect Sprite::Bounds() const {
    if (_vertices.empty())
        return {};
    // Starts from a real vertex, not from zero, because a mesh need not reach the pivot.
    float xMin = _vertices[0].x, yMin = _vertices[0].y, xMax = xMin, yMax = yMin;
    for (const Vector2& v : _vertices) {
        xMin = std::min(xMin, v.x);
        yMin = std::min(yMin, v.y);
        xMax = std::max(xMax, v.x);
        yMax = std::max(yMax, v.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace engine
