/*
 * One step is one test of the wait, and the current value is an empty one.
 */
#include "game/core/time/i_enumerator_extend.h"

#include "engine/scene/routine.h"

namespace Zarn {

bool IEnumeratorExtend::MoveNextByLua(engine::CustomYieldInstruction& enumerator) {
    return enumerator.KeepWaiting();
}

engine::Value IEnumeratorExtend::GetCurrenByLua(const engine::CustomYieldInstruction&) {
    return {};
}

} // namespace Zarn
