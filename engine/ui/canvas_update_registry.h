#pragma once

#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class RectTransform;

/// The graphics' steps of one canvas update, in order; layout and clipping run before them.
enum class CanvasUpdate : std::uint8_t { PreRender, LatePreRender };

/// Something rebuilt by the canvas update: graphics, and controls that draw meshes of their
/// own (a text field's caret). Only components implement it.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate step) = 0;
    /// After every graphic of this update was rebuilt.
    virtual void GraphicUpdateComplete() {}
};

/// The once-a-frame UI update, run before canvases draw (and on frames that are not drawn,
/// so hit tests see current rectangles): canvases size their roots, rectangles that changed
/// notify, layout roots are rebuilt parents first, masks clip, and dirty graphics refill their
/// meshes. Registering twice in one update counts once; an element destroyed meanwhile is
/// skipped. Work registered during the graphics step waits for the next update.
class CanvasUpdateRegistry {
public:
    static void RegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
    /// False while the graphics step runs: the element is not taken.
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
    /// Rebuilds the layout under this root in the next update.
    static void RegisterLayoutRoot(RectTransform& root);

    static bool IsRebuildingLayout();

    /// Runs the update now. Canvases call it once per frame, and drawing and hit tests call it
    /// when something is still dirty.
    static void PerformUpdate();
    /// Whether anything waits for the next update.
    static bool HasPendingWork();
};

} // namespace engine
