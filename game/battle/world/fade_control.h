#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/ui_image.h"
#include "game/core/base/component_singleton.h"

namespace Zarn {

/// The full-screen cover the battle fades through: the battle scene starts covered and is
/// uncovered when the mission starts, the player's entry flashes the screen dark for a moment, and
/// the flight lesson fades to black before it puts the plane back. Only the cover's alpha and
/// whether it is shown change. Starting a fade cancels the one in progress, whose callback then
/// never runs. Without a cover image the fades keep their timing and callbacks.
class FadeControl : public ComponentSingleton<FadeControl> {
public:
    /// The length in seconds of the standard fades.
    static constexpr float NeedTime = 1.0f;

    engine::Ref<engine::UIImage> Image;
    engine::Delegate<void()> CallBackOnFinish;

    /// Fades over `time` seconds to black or to clear; at the end the cover hides unless asked to
    /// stay, and then the callback runs.
    void Fade(float time, bool toBlack, bool keepShown, bool ignoreTimeScale, engine::Delegate<void()> callback);
    /// One second to black in real time; the callback runs as the cover reaches black.
    void ToBlack(engine::Delegate<void()> callback);
    /// One second to clear in real time.
    void ToTransparent();
    /// Half a second to black and half a second back.
    void FadeOutThenFadeIn(bool ignoreTimeScale);
    void SetToBlack();
    void SetToTransparent();

protected:
    void Construct() override;
    void Release() override {}

private:
    engine::Routine FadeRoutine(float time, bool toBlack, bool keepShown, bool ignoreTimeScale);
    engine::Routine FadeOutThenFadeInRoutine(bool ignoreTimeScale);
    void StopFades();
    void ShowCover(bool shown);
    void SetAlpha(float alpha);

    engine::RoutineHandle _routine;
};

} // namespace Zarn
