/*
 * Logs a UI handler's exception with its object's path, from inside the catch block.
 */
#include "engine/ui/execute_events.h"

#include "engine/base/log.h"

namespace engine {

void ExecuteEvents::LogHandlerError(const GameObject& target) {
    Log::CurrentException("UI event handler on " + target.GetTransform().GetPath());
}

} // namespace engine
