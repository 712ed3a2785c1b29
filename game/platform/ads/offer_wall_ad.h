#pragma once

#include "game/platform/ads/ad.h"
#include "game/platform/ads/ad_params.h"

#include <string>

namespace Zarn {

/// The offer wall: once connected it makes its placement and asks for its content; the wall can
/// be shown while that content is ready. The player's user id and the currency multiplier are
/// given again before each showing.
class OfferWallAd : public PointWallAd {
public:
    void PlayAd() override;
    bool IsAdAvailable() const override;
    void RequestAd() override;
    bool Connected() const { return _connected; }

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
    void OnObjectDestroyed() override;

private:
    OfferWallParam offerWallParam;
    bool _connected = false;
    bool _placement = false;
};

/// Sets the advert sources up at its first frame, when adverts are not disabled for the build
/// and the free-diamond feature is on: the kept scene object "Ad" with both sources.
class AdManager : public engine::Component {
public:
    static constexpr const char* kAdObject = "Ad";

protected:
    void OnFirstFrame() override;
};

/// A kept singleton of the advert pop-ups; nothing to set up or release.
class PopAd : public engine::Component {};

} // namespace Zarn
