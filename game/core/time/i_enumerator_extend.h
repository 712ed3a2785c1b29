#pragma once

#include "engine/base/value.h"

namespace engine {
class CustomYieldInstruction;
}

namespace Zarn {

/// Lets a script step a wait itself instead of handing it to a routine: the waits that game code
/// gives scripts (a real-time wait, for one) are custom yield instructions, and a script that polls
/// one each frame asks it whether it still holds.
class IEnumeratorExtend {
public:
    /// Steps the wait once; true while it still holds (the script should look again later).
    static bool MoveNextByLua(engine::CustomYieldInstruction& enumerator);
    /// What the wait yields at its current step: a custom wait yields nothing of its own.
    static engine::Value GetCurrenByLua(const engine::CustomYieldInstruction& enumerator);
};

} // namespace Zarn
