#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace Zarn {

/// A source of advertisements in the scene: whether one can be shown now, asking for one, and
/// showing it; it tells its listeners when its availability changes. What a view earns is
/// credited through the game server, not here.
class Ad : public engine::Component {
public:
    virtual void PlayAd() = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual void RequestAd() = 0;
    engine::Event<>& OnAdAvailabilityChange() { return _onAdAvailabilityChange; }
    /// The player's user id (empty before login), ":" and the build region's name.
    static std::string UserId();

protected:
    engine::Event<> _onAdAvailabilityChange;
};

/// The kind of the video-advertisement source.
class VideoAd : public Ad {};

/// The kind of the offer-wall source.
class PointWallAd : public Ad {};

} // namespace Zarn
