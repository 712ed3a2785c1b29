#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace Zarn {

/// A sheet of rushing air drawn over the plane while it speeds up: it fades in over two seconds
/// when started and out over one when stopped, then hides. Its material's "_Alpha" is shared, so
/// every user of that material fades with it.
class PlaneSpeedUpAirflow : public engine::Component {
public:
    void StartSpeedUpEffect();
    void StopSpeedUpEffect();
    void SetAlpha(float value);
    void SetActive(bool active);
    bool IsSpeeding() const { return isSpeeding; }

    engine::Ref<engine::Renderer> render;
    bool isSpeeding = false;
    float alpha = 0.0f;
    float maxAlpha = 0.8f;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine Fadein();
    engine::Routine Fadeout();
};

} // namespace Zarn
