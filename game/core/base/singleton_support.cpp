#include "game/core/base/singleton_support.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Zarn::SingletonSupport {

std::string FullTypeName(const std::type_info& type) {
    std::string name = engine::DemangleTypeName(type.name());
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

bool HasQuit(bool& quitFlag) {
    if (!quitFlag)
        return false;
    // Within one run quitting never ends; a running engine that is not quitting is a new run.
    const engine::Engine* current = engine::Engine::Current();
    if (current != nullptr && !current->IsQuitting())
        quitFlag = false;
    return quitFlag;
}

void WarnQuit() {
    engine::Log::Warning("Application Quit ");
}

void ReportMissing(const std::string& typeName) {
    engine::Log::Error("No instance of " + typeName +
                       ", if you want auto create please use InstAC (AutoCreate) or inherit ComponentSingletonAC");
}

void WarnCreating(const std::string& typeName) {
    // Creating a manager on first use is how the creating bases are meant to work: a note for
    // whoever follows the log at debug level, not a warning.
    engine::Log::Debug("No instance of " + typeName + ", a temporary one is created.");
}

void ReportCreationFailed(const std::string& typeName) {
    engine::Log::Error("Problem during the creation of " + typeName);
}

std::string TemporaryObjectName(const std::string& typeName) {
    return "A Temp Instance of " + typeName;
}

} // namespace Zarn::SingletonSupport
