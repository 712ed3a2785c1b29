/*
 * Both overrides do nothing; the flags start from their member initialisers.
 */
#include "game/core/base/status_manager.h"

namespace Zarn {

void StatusManager::Construct() {}

void StatusManager::Release() {}

} // namespace Zarn
