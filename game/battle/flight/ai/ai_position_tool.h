#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <string>

namespace Zarn {

/// Marks a computer plane placed by hand in a scene: its wheel and the plane it stands for.
class AIPositionTool : public engine::Component {
public:
    engine::Ref<engine::Transform> wheel;
    std::string planeName;

    /// The plane's name, upper-cased and trimmed.
    std::string PlaneName() const;
};

} // namespace Zarn
