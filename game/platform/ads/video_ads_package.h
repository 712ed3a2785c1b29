#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zarn {

/// One interstitial video advert the package holds for a zone.
struct Interstitial {
    std::string zone;
    bool expired = false;
};

/// The video-advert package as the game drives it: configured with the app, the user id and the
/// zone, asked for interstitial adverts, and showing one. It answers through its two handlers, on
/// the main thread. The package of a device with no video adverts (a desktop) answers no request.
class VideoAdsPackage {
public:
    struct Options {
        bool logging = false;
        bool landscape = true;
        std::string userId;
    };

    virtual ~VideoAdsPackage() = default;

    /// The package in use: the device's own unless another was installed.
    static VideoAdsPackage& Current();
    /// Replaces the package in use (a device build installs its own at start).
    static void Install(std::unique_ptr<VideoAdsPackage> package);

    virtual void Configure(const std::string& appId, const Options& options, const std::string& zoneId) = 0;
    virtual void RequestInterstitial(const std::string& zoneId) = 0;
    virtual void Show(Interstitial& advert) = 0;

    std::function<void(std::shared_ptr<Interstitial>)> onInterstitialReady;
    std::function<void(const std::string& zone)> onInterstitialExpiring;
};

/// The offer-wall package as the game drives it: a connection with the key, the user id and the
/// currency multiplier, and one placement whose content is the wall. A device with no offer wall
/// (a desktop) fails to connect.
class OfferWallPackage {
public:
    virtual ~OfferWallPackage() = default;

    static OfferWallPackage& Current();
    static void Install(std::unique_ptr<OfferWallPackage> package);

    virtual void SetDebug(bool on) = 0;
    virtual void Connect(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCurrencyMultiplier(float multiplier) = 0;
    /// Makes the placement of that name; its content is asked for with `RequestContent`.
    virtual void CreatePlacement(const std::string& name) = 0;
    virtual void RequestContent() = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;

    std::function<void()> onConnectSuccess;
    std::function<void(const std::string& error)> onConnectFailure;
    std::function<void()> onContentReady;
    std::function<void()> onContentDismissed;
    std::function<void(const std::string& error)> onRequestFailure;
};

} // namespace Zarn
