#pragma once

#include "game/data/config/game_config.h"

namespace testing_support {

/// Puts the build configuration back as it was when made: a test that loads a configuration of
/// its own (another platform, region or channel) keeps one of these for its whole run.
class KeptBuildConfig {
public:
    KeptBuildConfig() : _saved(Zarn::GameConfig::Instance()) {}
    ~KeptBuildConfig() { Zarn::GameConfig::Instance() = _saved; }
    KeptBuildConfig(const KeptBuildConfig&) = delete;
    KeptBuildConfig& operator=(const KeptBuildConfig&) = delete;

private:
    Zarn::GameConfig _saved;
};

} // namespace testing_support
