/*
 * Rethrows a stored exception so that the logger runs while it is being handled.
 */
#include "engine/scene/task.h"

#include "engine/base/log.h"

namespace engine {

void LogTaskException(std::exception_ptr error, const char* context) {
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Log::CurrentException(context);
    }
}

} // namespace engine
