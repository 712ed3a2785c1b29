#pragma once

#include "game/core/data/threshold.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

/// The room layer's tuning: the server plugin a created room runs, how long an empty room lives,
/// how often the client sends and serialises plane states (by ping), interpolation and
/// reconnection counts. Read afresh from the configuration asset "RoomParams" at each use; a
/// field the asset lacks keeps the default below.
struct RoomParams {
    static constexpr const char* kAssetName = "RoomParams";

    std::string PluginName = "KQ3_V2";
    std::int32_t EmptyRoomTtl = 3000;
    std::int32_t SendRate = 30;
    std::int32_t MaxSendRateSerialize = 30;
    std::int32_t OnePlayerSendRate = 10;
    /// Ping in milliseconds to serialisations per second, for pings up to each key.
    std::map<std::int32_t, std::int32_t> SendRateSerializeOfPing{{100, 8}, {150, 10}, {200, 12}, {300, 15}, {500, 20}};
    std::uint8_t SerializeChannel = 0;
    bool SerializeEncrypt = false;
    bool SerializeReliability = false;
    float BaseDelay = 0.3f;
    float PlayBackModulus = 4.0f;
    Threshold PlayBackPingThreshold{0.1f, 2.0f};
    float InterpolationDelaySmoothTime = 1.0f;
    float InterpolationLerpValue = 0.5f;
    float ExtrapolationLerpModulus = 10.0f;
    std::int32_t FirstReconnectTime = 3;
    std::int32_t SecondReconnectTime = 1;
    bool CrcCheckEnabled = true;
    std::string GroupLobbyName = "KQ3_GLB001";
    std::int32_t MatchVersion = 1;
    float FullSerializeAtLeast = 1.0f;

    /// The asset's values over the defaults; the defaults alone (and a logged error) when the
    /// asset is missing.
    static RoomParams GetParams();
};

/// Where the relay server is: the configuration asset "RoomServerCfg" and its one field.
class RoomServerCfg {
public:
    static constexpr const char* kAssetName = "RoomServerCfg";

    /// The asset's `ServerAddress`; empty when the asset is missing.
    static std::string GetServerAddress();
};

} // namespace Zarn
