#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

namespace engine {
class GameObject;
}

namespace Zarn {

/// The hangar's close-up switch: flips the view between the normal pose and the close-up of the
/// shown plane, opens the close-up page on the way in and returns to the previous page on the way
/// out, and sends "MainUICloseUpUpdate" with the state being entered.
class CameraCloseUp : public ComponentSingleton<CameraCloseUp> {
public:
    /// The model on the stand; the carousel sets it whenever it shows a plane.
    engine::Ref<engine::GameObject> focusPlane;
    bool isFromPlaneInfo = false;
    bool IsCloseUp = false;

    /// Enters or leaves the close-up. Leaving one entered from the plane information page shows
    /// the main page's plane again, as that page may have stepped the carousel.
    void Action(bool fromPlaneInfo);
    /// Moves the camera into the close-up pose or back, touching neither the flag nor any page.
    void Play(bool forward);

protected:
    void Construct() override {}
    void Release() override {}
};

} // namespace Zarn
