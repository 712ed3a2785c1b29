#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zarn {

/// Makes the campaign map's pieces (building views, the win animation, the boss ruin) from their
/// UI templates, through the loader start-up installs for every UI template.
class MapTemplates {
public:
    /// A new copy under `parent`, named after the template; null when there is no such template.
    static engine::GameObject* Instantiate(const std::string& name, engine::Transform* parent);
};

} // namespace Zarn
