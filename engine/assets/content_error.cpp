/*
 * Builds the what() text first, because the base is initialised before the fields take the strings
 * by move.
 */
#include "engine/assets/content_error.h"

namespace engine {

ContentError::ContentError(std::string file, int line, std::string reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason), _file(std::move(file)), _line(line),
      _reason(std::move(reason)) {}

} // namespace engine
