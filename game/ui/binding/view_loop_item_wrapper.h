#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/loop_item_wrapper.h"

namespace engine {
class ScrollRect;
}

namespace Zarn {

/// The looping wrapper over the engine's scroll view: it wraps the pool on every scroll change
/// and lays single-column lists out with views centred on their slots, running right from the
/// content's left edge or down from its top edge.
class ViewLoopItemWrapper : public LoopItemWrapper {
public:
    engine::Ref<engine::ScrollRect> ScrollRect;
    /// Half the length of the pool's window along the scroll axis.
    float Extents = 0.0f;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::RectTransform> Viewport;

    bool IsHorizontal() const override;
    engine::Vector3 CenterofViewport() const override;
    float GetExtents() const override { return Extents; }
    void SetExtents(float extents) override { Extents = extents; }
    engine::RectTransform* GetContent() const override;
    engine::RectTransform* GetViewport() const override;
    void ResetChildPositions() override;
    void ReInit() override;
    void OnEdited() override;

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void OnScrolled(engine::Vector2);
};

} // namespace Zarn
