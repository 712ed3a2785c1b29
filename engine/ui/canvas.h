#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class CanvasRenderer;
class Graphic;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// The root of a UI: it sizes its rectangle to the screen (divided by the scale factor) in
/// the screen-space modes, and draws the graphics below it in hierarchy order, a parent
/// before its children and siblings in order, so later ones cover earlier ones. Overlay
/// canvases draw after every camera, in order of `sortingOrder`; camera canvases stand
/// `planeDistance` in front of their camera; world canvases are placed by their transform.
/// A nested canvas is part of its parent's drawing unless it overrides sorting, in which case
/// it is drawn on its own at its own sorting order.
///
/// Graphics that share material, texture, clip rectangle and mask state are drawn as one
/// batch when nothing that draws differently lies between them on screen, so a pop-up of
/// frames from one atlas and texts in one font costs a handful of draws.
class Canvas : public UIBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a screen-space camera or world canvas; overlay canvases take none.
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    /// A nested canvas draws on its own, at its own sorting order.
    bool overrideSorting = false;
    /// Kept for templates; this canvas never snaps to pixels.
    bool pixelPerfect = false;
    float referencePixelsPerUnit = 100.0f;

    float GetScaleFactor() const { return _scaleFactor; }
    /// Screen pixels per canvas unit in the screen-space modes; set by a canvas scaler.
    void SetScaleFactor(float factor);
    /// Counts the changes of any canvas' scale factor, so that what was laid out for one scale
    /// can tell cheaply when to look again.
    static std::uint32_t ScaleChanges();

    /// No active canvas above it.
    bool IsRootCanvas() const;
    Canvas& GetRootCanvas();
    /// The canvas that draws this one's graphics: itself when root or overriding sorting.
    Canvas& GetSortingCanvas();
    /// Its sorting order, or the inherited one of a nested canvas that does not override it.
    int GetRenderSortingOrder();
    /// The camera that sees this canvas for hit tests; null for overlays.
    const Camera* EventCamera() const;

    /// One drawable of this canvas, in draw order.
    struct DrawEntry {
        Graphic* graphic = nullptr;
        CanvasRenderer* renderer = nullptr;
        /// Local-to-canvas placement of the graphic's vertices.
        Matrix4x4 toCanvas;
        /// Clip rectangle in canvas space, from the rectangle masks above.
        std::optional<Rect> clip;
        /// Entirely outside its clip rectangle: not drawn and not hit.
        bool clipped = false;
        StencilState stencil;
    };
    /// Walks the graphics this canvas draws, in draw order, and numbers their depths. Nested
    /// canvases that override sorting are left to themselves.
    std::vector<DrawEntry> CollectDrawOrder();
    /// The batches this canvas would draw now.
    std::vector<UIBatch> BuildBatches();

    /// Canvases that draw on their own (roots and those overriding sorting), lowest sorting
    /// order first, ties in hierarchy order.
    static std::vector<Canvas*> SortingRoots();
    /// Scales and sizes the screen-space roots, refreshes their rectangles and steps
    /// cross-fades; the first step of every canvas update.
    static void UpdateRootCanvases();
    /// Runs the canvas update now.
    static void ForceUpdateCanvases();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnTransformParentChanged() override;

private:
    void UpdateRootRect();

    float _scaleFactor = 1.0f;
};

} // namespace engine
