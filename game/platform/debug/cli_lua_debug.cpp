#include "game/platform/debug/cli_lua_debug.h"

#include "engine/base/log.h"
#include "engine/script/script_state.h"
#include "game/script/script_env_manager.h"

#include <exception>

namespace Zarn {

CLI::Result CLILuaDebug::ExecuteJob(const CLI::Job& job) {
    engine::Log::Info(job.Data);
    try {
        std::string text;
        for (const std::string& value :
             ScriptEnvManager::Get().Env().RunToTexts(job.Data, ScriptEnvManager::kChunkName))
            text += value + "\n";
        return CLI::Result::Success(text);
    } catch (const std::exception& error) {
        return CLI::Result::Error(error.what());
    }
}

} // namespace Zarn
