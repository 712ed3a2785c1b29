/*
 * Steps a raw image through a texture list in a routine. The handle `_running` lets PlayAnim
 * restart it, IsPlaying report on it and OnDisabled stop it.
 */
#include "game/ui/widgets/effects/simple_sequence_image_anim.h"

#include "engine/scene/game_object.h"
#include "engine/ui/raw_image.h"

namespace Zarn {

void SimpleSequenceImageAnim::OnObjectCreated() {
    if (!img)
        img = GetComponent<engine::RawImage>();
}

void SimpleSequenceImageAnim::PlayAnim() {
    StopRoutine(_running);
    _running = StartRoutine(Sequence());
}

bool SimpleSequenceImageAnim::IsPlaying() const {
    return _running.IsRunning();
}

void SimpleSequenceImageAnim::OnDisabled() {
    // A stopped routine never reaches its own closing lines, so the image is hidden here.
    if (engine::RawImage* image = img.Get())
        image->SetEnabled(false);
    StopRoutine(_running);
}

engine::Routine SimpleSequenceImageAnim::Sequence() {
    if (engine::RawImage* image = img.Get())
        image->SetEnabled(true);
    const std::size_t count = textureList.size();
    // Four textures over 1 second show for 0.25 each; an empty list avoids the division and hides
    // the image at once.
    const float step = count > 0 ? totalTime / static_cast<float>(count) : 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::RawImage* image = img.Get())
            image->SetTexture(textureList[i]);
        co_await engine::WaitForSecondsRealtime{step};
    }
    if (engine::RawImage* image = img.Get())
        image->SetEnabled(false);
}

} // namespace Zarn
