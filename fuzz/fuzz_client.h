#pragma once

// What the client-side fuzz targets share: a running engine over a data folder of the process's
// own, the shipped tables, the server's clock and a signed-in player, as after a login.

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_check.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace cw_fuzz {

class ClientWorld {
public:
    explicit ClientWorld(const std::string& name) : _data(name) {}
    ~ClientWorld() = default;

    /// Starts the engine; called once, from the target's initializer.
    void Start() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        setenv(engine::Paths::kDataDirVariable, _data.Path().c_str(), 1);
#ifdef CW_BUILD_CONTENT_DIR
        setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
#endif
        _engine = std::make_unique<engine::Engine>(&_clock);
        engine::GameObject::Create("TimeManager").AddComponent<Zarn::TimeManager>().ResetServerTime(1699876800000);
        Zarn::UserProfile::Inst().SetId(7);
    }
    void RunFrame() { _engine->RunFrames(1, 0.02); }
    const std::filesystem::path& Data() const { return _data.Path(); }

private:
    // Declared first, so that it goes after the engine that writes into it.
    ScratchFolder _data;
    engine::ManualClock _clock;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace cw_fuzz
