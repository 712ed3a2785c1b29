#pragma once

#include "engine/text/text_layout.h"

#include <memory>
#include <span>

namespace engine {

class Material;
class Mesh;

/// A laid-out text as something to draw: its glyph quads in a mesh, and an unlit, blended,
/// two-sided material over its font's atlas. Fill it from a generator; when the atlas has
/// changed since (it grew or was cleared), `IsStale` says so and the owner lays out again.
class TextMesh {
public:
    explicit TextMesh(std::shared_ptr<Font> font);
    ~TextMesh();
    TextMesh(const TextMesh&) = delete;
    TextMesh& operator=(const TextMesh&) = delete;

    /// Takes quads in generator pixels and scales them by `unitsPerPixel` (one over the
    /// text's pixels per unit), as laid out for atlas version `atlasVersion`.
    void Fill(std::span<const UIVertex> vertices, float unitsPerPixel, std::uint32_t atlasVersion);
    bool IsStale() const;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    /// The material, its texture brought up to date with the atlas; needs an open render context.
    const std::shared_ptr<Material>& GetMaterial();

private:
    std::shared_ptr<Font> _font;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    std::uint32_t _atlasVersion = 0;
    int _quads = 0;
};

} // namespace engine
