#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// The video-advert source's settings: the package's app and zone ids by store and platform, and
/// how many adverts a device shows a day.
struct VideoAdsParam {
    bool EnableLog = true;
    std::string amazonAppId;
    std::string amazonZoonId;
    std::string androidAppId;
    std::string androidZoonId;
    std::string iOSAppId;
    std::string iOSZoonId;
    std::int32_t ShowCountPerDay = 10;

    std::string ZoonId() const;
    std::string AppID() const;
};

/// The offer wall's settings: its key and currency multiplier by platform, and its placement.
struct OfferWallParam {
    std::string androidKey;
    float androidMultiplier = 1.0f;
    std::string iOSKey;
    float iOSMultiplier = 1.0f;
    std::string PlacementId = "PointWall";
    bool EnableLog = true;

    std::string SdkKey() const;
    float Multiplier() const;
};

/// The advert settings of the build's region, read afresh on each call from the configuration
/// asset "AdParams_China" or "AdParams_Global"; defaults for what the asset lacks.
struct AdParams {
    OfferWallParam OfferWallParam_;
    VideoAdsParam VideoAdsParam_;

    static AdParams GetParams();
};

} // namespace Zarn
