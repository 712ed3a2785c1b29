#pragma once

#include "engine/base/event.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/ui_behaviour.h"

#include <memory>
#include <optional>

namespace engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class Texture;
class VertexHelper;

/// The base of everything a canvas draws. A graphic keeps its mesh until something marks it
/// dirty (its colour, size, sprite, text...); the next canvas update then refills the mesh
/// through `OnPopulateMesh`, lets every mesh effect on the object rewrite it, and hands it to
/// the object's canvas renderer. Subclasses override `OnPopulateMesh` to draw, `MainTexture`
/// to name their texture, and `Raycast` to shape what touches find them.
class Graphic : public UIBehaviour, public ICanvasElement {
public:
    /// The material every graphic without its own draws with: the UI shader, blended.
    static const std::shared_ptr<Material>& DefaultGraphicMaterial();

    Graphic() = default;
    /// What instantiating an object makes: the same look (colour, material, raycast target), none
    /// of the running state (no cross-fade, no dirty listeners, not drawn yet).
    Graphic(const Graphic& other);
    Graphic& operator=(const Graphic&) = delete;
    ~Graphic() override;

    Color GetColor() const { return _color; }
    virtual void SetColor(Color color);
    virtual bool GetRaycastTarget() const { return _raycastTarget; }
    virtual void SetRaycastTarget(bool value) { _raycastTarget = value; }
    /// Its own material, or null for the default one.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    virtual void SetMaterial(std::shared_ptr<Material> material);
    /// The material drawn with: its own or the default; masks swap in their stencil variant.
    virtual std::shared_ptr<Material> GetMaterialForRendering() const;
    /// The texture drawn; null draws white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// The nearest active canvas above, or null.
    Canvas* GetCanvas() const;
    CanvasRenderer& GetCanvasRenderer() const;
    /// The place in its canvas' draw order (0 is drawn first), or -1 while it is not drawn.
    int GetDepth() const { return _depth; }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool IsVerticesDirty() const { return _verticesDirty; }
    /// Called whenever the layout, the vertices or the material is marked dirty.
    Event<>& OnDirtyLayout() { return _onDirtyLayout; }
    Event<>& OnDirtyVertices() { return _onDirtyVertices; }
    Event<>& OnDirtyMaterial() { return _onDirtyMaterial; }

    void Rebuild(CanvasUpdate step) override;

    /// The rectangle to draw in; the rectangle itself, as canvases do not snap to pixels.
    Rect GetPixelAdjustedRect() const;
    /// Whether a screen point that lies in the rectangle hits this graphic: the raycast filters
    /// on it and above (stopping at its canvas) must all accept the point, and the canvas
    /// groups above must block raycasts.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    /// Sizes the rectangle to the graphic's own content (a sprite's pixels); nothing by default.
    virtual void SetNativeSize() {}

    /// Tints the canvas renderer towards `target` over `duration` seconds (0: at once), in
    /// game time unless `ignoreTimeScale`; with `useAlpha` off the tint's alpha stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Advances every running cross-fade; the canvas update calls it once a frame.
    static void StepCrossFades();

protected:
    /// Fills the mesh; the default draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetAllDirty(); }
    void OnCanvasHierarchyChanged() override { SetAllDirty(); }

    Color _color = Color::White();
    std::shared_ptr<Material> _material;
    bool _raycastTarget = true;

private:
    friend class Canvas;

    struct Fade {
        Color from;
        Color to;
        float duration = 0;
        float elapsed = 0;
        bool ignoreTimeScale = false;
    };

    Event<> _onDirtyLayout;
    Event<> _onDirtyVertices;
    Event<> _onDirtyMaterial;
    // Held by value, so that a copied graphic (a list item made from its template) keeps its look.
    std::optional<Fade> _fade;
    int _depth = -1;
    bool _verticesDirty = true;
    bool _materialDirty = true;
};

} // namespace engine
