#pragma once

namespace engine {

class RectTransform;

/// Runs layout passes. Marking a rectangle finds its layout root (the topmost ancestor chain
/// of active layout groups above it, or itself) and queues that root for the next canvas
/// update; the rebuild then sizes and places everything below the root: horizontal inputs
/// bottom-up, horizontal placement top-down, then the same vertically.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Lays out under `root` now, without waiting for the canvas update.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// The rebuild the canvas update runs for a queued root.
    static void Rebuild(RectTransform& root);
};

} // namespace engine
