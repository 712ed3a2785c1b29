#pragma once

#include <cstdint>

namespace Zarn {

/// The version number of the configuration set that the game ships, which every game-server
/// request carries so that the server knows which tables the client holds.
class CfgUpdateMgr {
public:
    /// Reads the version file "versionCode" from the game's own configuration; a missing file or
    /// one that holds no number gives 0.
    static void Init();
    /// 0 before `Init`.
    static std::int32_t BasicCfgVersionCode() { return _basicCfgVersionCode; }

private:
    static inline std::int32_t _basicCfgVersionCode = 0;
};

} // namespace Zarn
