#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Routine;
} // namespace engine

namespace Zarn {

/// A development tool on a camera's object: shows the children of "Planes" one at a time and
/// saves what the camera sees of each, trimmed to its drawn pixels, as "PlanePNGs/<name>.png".
class RecordPNG : public engine::Component {
public:
    static constexpr const char* kFolder = "PlanePNGs/";

    bool record = false;
    std::vector<engine::Ref<engine::GameObject>> gos;
    engine::Ref<engine::GameObject> currentgo;

    /// The children, in order, of the scene object "Planes".
    void GetPlanes();
    /// The smallest part of the picture that holds every pixel whose alpha is not 0; none when no
    /// pixel is drawn, the picture itself when every edge is.
    static std::optional<engine::Image> Trim(const engine::Image& picture);

protected:
    void OnFirstFrame() override;
    void OnEndOfFrame() override;

private:
    engine::Routine ShowEach();
};

} // namespace Zarn
