#pragma once

#include <cstdint>

namespace ZarnGUI {

/// The pilot bubble that the champions cup's boards and stake lists open on a portrait.
class LeagueBubble {
public:
    /// Nothing for nobody or for the player himself.
    static void ShowPlayer(std::int32_t playerId);
};

} // namespace ZarnGUI
