#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_generation_settings.h"
#include "engine/text/text_generator.h"

#include <memory>
#include <string>

namespace engine {

class Font;
class TextMesh;

/// A text drawn in the world on its object's x-y plane, facing a camera that looks along +z:
/// laid out at `fontSize` pixels and drawn `unitsPerPixel` world units a pixel, anchored on its
/// object's origin, in one colour. It lays out again when its text, font, size or colour changes,
/// or when its font's atlas does.
class WorldText : public Renderer {
public:
    WorldText();
    WorldText(const WorldText& other);
    ~WorldText() override;

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 32;
    float unitsPerPixel = 0.01f;
    Color32 color{255, 255, 255, 255};
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;

private:
    /// Lays out again when something changed. Culling asks for the bounds before the frame reads
    /// the renderer's material, so that is where it runs: the frame then draws the new layout
    /// with its own font's material.
    void Refresh() const;

    mutable std::unique_ptr<TextMesh> _mesh;
    mutable TextGenerator _generator;
    mutable std::string _laidText;
    mutable int _laidSize = -1;
    mutable float _laidUnits = 0.0f;
    mutable Color32 _laidColor{0, 0, 0, 0};
    mutable FontStyle _laidStyle = FontStyle::Normal;
    mutable std::shared_ptr<Font> _laidFont;
    mutable float _radius = 0.0f;
};

} // namespace engine
