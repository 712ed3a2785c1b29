// A game-server reply, as the request client imports it into the player's profiles: whatever the
// text holds, a key of the wrong shape is logged and skipped, and nothing crashes.

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_check.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

// Declared first, so that it goes after the engine that writes into it.
cw_fuzz::ScratchFolder data("cw_fuzz_reply");
engine::ManualClock manualClock;
std::unique_ptr<engine::Engine> running;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    setenv(engine::Paths::kDataDirVariable, data.Path().c_str(), 1);
    setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
    running = std::make_unique<engine::Engine>(&manualClock);
    engine::GameObject::Create("TimeManager").AddComponent<Zarn::TimeManager>().ResetServerTime(1699876800000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each reply lands on a freshly signed-in player, as after a login.
    Zarn::ProfileMgr::UnloadAll();
    Zarn::UserProfile::Inst().Reset();
    Zarn::UserProfile::Inst().SetId(1);
    const Zarn::JsonRPCResult reply(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Zarn::RPCResultProcesser::ImportUserData(reply);
        Zarn::RPCResultProcesser::ImportGameData(reply);
    } catch (const std::exception& error) {
        // The import itself catches what one key throws; what escapes is logged as the client's
        // request loop logs it.
        engine::Log::Exception(error, "fuzz reply");
    }
    running->RunFrames(1, 0.02);
    return 0;
}
