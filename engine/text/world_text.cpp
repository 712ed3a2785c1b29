/*
 * Draws a text from a cached layout that is rebuilt on demand. WorldBounds and Geometry both go
 * through Refresh, which compares saved copies of the text and its settings, and the atlas
 * version, before it refills the mesh, radius and material together. The cache is mutable, so even
 * a const bounds query can lay out.
 */
#include "engine/text/world_text.h"

#include "engine/render/mesh.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"

#include <cmath>

namespace engine {

WorldText::WorldText() = default;

// The cache is not copied: without a mesh of its own, the copy lays out at its first Refresh.
WorldText::WorldText(const WorldText& other)
    : Renderer(other), text(other.text), font(other.font), fontSize(other.fontSize), unitsPerPixel(other.unitsPerPixel),
      color(other.color), fontStyle(other.fontStyle), anchor(other.anchor) {}

WorldText::~WorldText() = default;

void WorldText::Refresh() const {
    const std::shared_ptr<Font> useFont = font ? font : Font::Default();
    if (_mesh && _laidText == text && _laidSize == fontSize && _laidUnits == unitsPerPixel && _laidColor == color &&
        _laidStyle == fontStyle && _laidFont == useFont && !_mesh->IsStale())
        return;
    if (!_mesh || _laidFont != useFont)
        _mesh = std::make_unique<TextMesh>(useFont);
    TextGenerationSettings settings;
    settings.font = useFont;
    settings.fontSize = fontSize;
    settings.color = color;
    settings.fontStyle = fontStyle;
    settings.textAnchor = anchor;
    settings.richText = false;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.generationExtents = {0.0f, 0.0f};
    settings.pivot = {0.5f, 0.5f};
    // A stale atlas can lead here with text and settings unchanged, when the generator's cached
    // result must not be reused.
    _generator.Invalidate();
    _generator.Populate(text, settings);
    // The version is read after Populate, which may itself change the atlas by rendering glyphs.
    _mesh->Fill(_generator.Verts(), unitsPerPixel, useFont->Atlas().Version());
    _radius = 0.0f;
    // The farthest corner from the origin sets the radius: (300, 400) pixels at 0.01 units each
    // gives 5.
    for (const UIVertex& v : _generator.Verts())
        _radius = std::max(_radius, std::hypot(v.position.x, v.position.y) * unitsPerPixel);
    _laidText = text;
    _laidSize = fontSize;
    _laidUnits = unitsPerPixel;
    _laidColor = color;
    _laidStyle = fontStyle;
    _laidFont = useFont;
    const_cast<WorldText*>(this)->SetSharedMaterial(_mesh->GetMaterial());
}

BoundingSphere WorldText::WorldBounds() const {
    Refresh();
    return TransformBounds({Vector3{}, _radius});
}

const Mesh* WorldText::Geometry(const Camera& camera, Matrix4x4& objectToWorld) {
    if (text.empty())
        return nullptr;
    Refresh();
    objectToWorld = LocalToWorld();
    return _mesh->GetMesh().get();
}

} // namespace engine
