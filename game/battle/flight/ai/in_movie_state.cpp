/*
 * Claims each frame for as long as EnterAnimMgr reports the entry animation playing.
 */
#include "game/battle/flight/ai/in_movie_state.h"

#include "game/battle/field/enter_anim_mgr.h"

namespace Zarn {

bool InMovieState::IsMoviePlaying() {
    return EnterAnimMgr::IsPlayingNow();
}

bool InMovieState::AIExcute(AIEntity&) {
    return IsMoviePlaying();
}

} // namespace Zarn
