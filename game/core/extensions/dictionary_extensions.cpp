/*
 * Keeps the strict reads' throw and the merge's duplicate warning in plain functions, outside the
 * header's templates.
 */
#include "game/core/extensions/dictionary_extensions.h"

#include "engine/base/log.h"

namespace Zarn::Extensions::detail {

void ThrowNarrowing(const char* message) {
    throw engine::InvalidCastError(message);
}

void WarnDuplicateKey(const engine::Value& key) {
    engine::Log::Warning("duplicate key : " + key.ToString());
}

} // namespace Zarn::Extensions::detail
