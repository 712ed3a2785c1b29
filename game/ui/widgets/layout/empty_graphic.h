#pragma once

#include "engine/ui/graphic.h"

namespace Zarn {

/// A graphic that draws nothing and still catches touches: the invisible, enlarged touch area
/// that small icons carry so that a thumb finds them.
class EmptyGraphic : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

} // namespace Zarn
