#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace engine {

class Camera;
class Material;
class RenderTexture;

/// Draws outlines round the highlighted objects (HighlightableObject) that its camera sees. The
/// highlighted and the occluding objects are drawn once more into a mask, the highlighted in
/// their outline colour and the occluders in clear; a highlighted object behind an occluder thus
/// leaves no trace in the mask, while ordinary scenery does not take part at all. The picture
/// then takes the outline colour wherever a pixel outside the mask lies within `outlinePixels`
/// of one inside it. With nothing highlighted the camera draws as it would without the effect.
class HighlightEffect : public Component {
public:
    /// The layer the mask is drawn on; no renderer of the game uses it.
    static constexpr int kMaskLayer = 31;

    int outlinePixels = 3;

    /// Joins the camera's finishing steps while something is highlighted, and leaves them once
    /// nothing is; runs every frame before drawing.
    void Refresh();

protected:
    void OnFrame() override { Refresh(); }
    void OnDisabled() override;
    void OnObjectDestroyed() override;

private:
    void Compose(Camera& camera, const std::shared_ptr<RenderTexture>& source,
                 const std::shared_ptr<RenderTexture>& destination);
    Camera& MaskCamera();
    void Unhook();

    int _hook = -1;
    Ref<Camera> _maskCamera;
    std::shared_ptr<Material> _fill;
    std::shared_ptr<Material> _clear;
    std::shared_ptr<Material> _outline;
};

} // namespace engine
