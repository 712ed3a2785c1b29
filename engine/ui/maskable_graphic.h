#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A graphic that the masks above it clip: rectangle masks cut it to their rectangle and
/// stencil masks to their graphic's shape. With `maskable` off it draws through them.
class MaskableGraphic : public Graphic {
public:
    bool IsMaskable() const { return _maskable; }
    void SetMaskable(bool value);

protected:
    bool _maskable = true;
};

} // namespace engine
