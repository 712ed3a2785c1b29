#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

/// Clips everything below it to the shape its graphic draws, through the stencil buffer. The
/// graphic itself shows only with `showMaskGraphic`. A mask costs draws of its own: its
/// graphic marks the stencil before the children and clears it after them.
class Mask : public UIBehaviour {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    /// Active and on an object with a graphic.
    bool MaskEnabled() const;

protected:
    void OnEnabled() override { Dirty(); }
    void OnDisabled() override { Dirty(); }

private:
    void Dirty() const;

    bool _showMaskGraphic = true;
};

} // namespace engine
