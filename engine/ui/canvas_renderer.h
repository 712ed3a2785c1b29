#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;
class Texture;
class VertexHelper;

/// What one UI graphic hands its canvas to draw: its mesh in local space, its material and
/// texture, and the alpha its canvas groups leave it. The canvas joins consecutive renderers
/// that share material, texture, clipping and mask into one draw. `cull` hides it without
/// touching its object or its hit tests.
class CanvasRenderer : public Component {
public:
    bool cull = false;

    void SetMesh(const VertexHelper& mesh);
    void Clear();
    void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    bool HasMesh() const { return !_indices.empty(); }

    /// Alpha of the canvas groups above, from 0 to 1, multiplied into the vertex colours.
    float GetInheritedAlpha() const;
    /// The colour tint multiplied into the mesh's colours when drawn.
    void SetColor(Color color) { _color = color; }
    Color GetColor() const { return _color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    float GetAlpha() const { return _color.a; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Texture> _texture;
    Color _color = Color::White();
};

} // namespace engine
