#pragma once

#include "game/battle/modes/game_mode.h"
#include "game/missions/act_mode.h"

#include <string>

namespace Zarn {

/// The mode of the battle just fought, kept after its result so that the campaign map knows which
/// activity page to open again.
struct LastBattleInfo {
    static constexpr const char* kStoreKey = "Mark_LastBattleInfo";

    Zarn::GameMode GameMode = Zarn::GameMode::Null;
    Zarn::ActMode ActMode = Zarn::ActMode::None;

    /// "GameMode = <name>, ActMode = <name>".
    std::string ToString() const;
    /// The record `ToString` wrote; a part that names no member keeps its default.
    static LastBattleInfo Parse(const std::string& text);
};

} // namespace Zarn
