#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn {

/// Switches companion objects off (not destroying them) when it is destroyed, with its object or
/// by a scene unload. Companions already gone are skipped.
class DestroyRelative : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> relativeObjs;

protected:
    void OnObjectDestroyed() override;
};

/// Switches its own object off when `End` is called by name, as the last event of an effect's
/// animation or as a message to the object.
class EmitAutoDisable : public engine::Component {
private:
    void End();
};

} // namespace Zarn
