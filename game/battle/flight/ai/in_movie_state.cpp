#include "game/battle/flight/ai/in_movie_state.h"

namespace Zarn {

bool InMovieState::IsMoviePlaying() {
    // PENDING(battle/field): the entry animation's playing flag
    return false;
}

bool InMovieState::AIExcute(AIEntity&) {
    return IsMoviePlaying();
}

} // namespace Zarn
