#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Zarn {

/// What a page template carries for the script layer about an intercepted text: the binding
/// path, the script member and the format. It does nothing itself; the scripts read it.
// PENDING(startup): derive from the script binding base (path, member and script path) once there is one
class LuaTextInterceptionBinding : public engine::Component {
public:
    std::string Path;
    std::string Member;
    std::string ScriptPath;
    std::string Format = "{0}";
};

} // namespace Zarn
