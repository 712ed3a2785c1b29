#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Keeps its scene object (with the services and pools it carries) across scene loads.
class DontDestroy : public engine::Component {
protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
