#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>

namespace Zarn::Services {

class GameCall;

/// The offline battle a player has under way, as the server saw it start: its mode, its level and
/// its map position. An offline battle's result is the game's own account of what happened, so
/// the server pays it only against a battle it saw begin, once, and only as that battle: a result
/// of another mission or level, or a second result of one battle, finds no battle to be paid for.
/// A player flies one battle at a time; a new start replaces one whose result never came.
class OfflineBattleStart {
public:
    /// Takes the started battle that the status is the result of, or fails the call with the
    /// battle result's refusal when there is none.
    static void TakeFor(GameCall& call, const engine::ValueDict& status);
};

} // namespace Zarn::Services
