#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Marks a part of a plane model that the hangar hides, such as the battle's cockpit glow.
class PlaneComponentVisibleController : public engine::Component {
public:
    void SetVisible(bool visible);
};

} // namespace Zarn
