#pragma once

#include "game/platform/debug/cli_debug.h"

namespace Zarn {

/// The console whose lines that are not built-in commands run as Lua in the game's script
/// environment; the answer holds each returned value, one a line.
class CLILuaDebug : public CLI::CLIDebug {
public:
    CLI::Result ExecuteJob(const CLI::Job& job) override;
};

} // namespace Zarn
