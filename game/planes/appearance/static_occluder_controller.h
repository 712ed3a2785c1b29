#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks a static object (a hangar plane's body, a piece of scenery) as an occluder of the
/// highlight outlines: once made, its object carries a highlightable component in occluder mode,
/// so an outline behind it stays hidden.
class StaticOccluderController : public engine::Component {
protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
