/*
 * Gives Pilot fixed, known answers, so that whole dump texts can be compared, and one getter that
 * always throws to exercise the dump's error path.
 */
#include "tests/game/core/extensions/pilot.h"

#include "engine/base/errors.h"

namespace Zarn::test {

int Pilot::fleet = 4;

std::string Pilot::GetMotto() const {
    return "Higher";
}

int Pilot::GetBroken() const {
    throw engine::InvalidOperationError("The gauge is broken.");
}

bool Pilot::IsReady() const {
    return level > 0;
}

int Pilot::GetFleetSize() {
    return fleet;
}

Pilot* Pilot::GetInstance() {
    // Built on the first call and kept until the program ends; callers get a plain pointer and
    // must not delete it.
    static Pilot pilot;
    return &pilot;
}

int Pilot::GetScore(int bonus) const {
    return level + bonus;
}

} // namespace Zarn::test
