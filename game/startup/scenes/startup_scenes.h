#pragma once

namespace Zarn {

/// The scenes from launch to hangar, registered with the scene manager by name: "Level0"
/// (launch), "Level1" (login) and "Level2_3D" (hangar). Each is one scene object with its scene
/// component and the page root; the launch scene also makes the object that lasts the whole
/// run, with the device settings, the language texts and the gesture hub.
class StartupScenes {
public:
    static void Register();
    /// Registers the scenes and loads the launch scene, as the game's entry does.
    static void Launch();
};

} // namespace Zarn
