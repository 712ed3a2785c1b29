/*
 * Registers itself as persistent on creation, ahead of later scene loads.
 */
#include "game/core/base/dont_destroy.h"

namespace Zarn {

void DontDestroy::OnObjectCreated() {
    engine::Object::DontDestroyOnLoad(this);
}

} // namespace Zarn
