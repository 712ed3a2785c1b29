#pragma once

#include "engine/base/errors.h"

namespace engine {

/// The machine offers no OpenGL ES 3 (or no window to draw in). The program says so and exits
/// with a non-zero code; nothing can be drawn without it.
class GraphicsUnavailableError : public Error {
public:
    using Error::Error;
};

} // namespace engine
