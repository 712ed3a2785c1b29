#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace engine {
class RawImage;
class Texture;
} // namespace engine

namespace Zarn {

/// Plays a list of textures once on a raw image, frame by frame over `totalTime` seconds of real
/// time, and hides the image when done.
class SimpleSequenceImageAnim : public engine::Component {
public:
    /// Plays from the first texture, ending a sequence that runs.
    void PlayAnim();
    bool IsPlaying() const;

    std::vector<std::shared_ptr<engine::Texture>> textureList;
    float totalTime = 1.0f;
    engine::Ref<engine::RawImage> img;

protected:
    void OnObjectCreated() override;
    void OnDisabled() override;

private:
    engine::Routine Sequence();

    engine::RoutineHandle _running;
};

} // namespace Zarn
