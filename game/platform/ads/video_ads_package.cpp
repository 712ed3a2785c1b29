/*
 * Holds the one video-advert package and the one offer-wall package the game talks to. Each sits
 * in its own slot, which starts with a desktop version that shows nothing, and callers reach it
 * through `Current`. Installing another package destroys the previous one along with the handlers
 * set on it, so handlers have to be set again afterwards.
 */
#include "game/platform/ads/video_ads_package.h"

#include "engine/base/log.h"

namespace Zarn {

namespace {

// A desktop has no video-advert package: no advert ever arrives, so none can be shown or paid.
class NoVideoAds final : public VideoAdsPackage {
public:
    void Configure(const std::string&, const Options&, const std::string&) override {}
    void RequestInterstitial(const std::string&) override {
        // Requests may repeat, so the notice is logged once for each package object.
        if (!_told) {
            engine::Log::Info("No video adverts on this device");
            _told = true;
        }
    }
    void Show(Interstitial&) override {}

private:
    bool _told = false;
};

// A desktop has no offer wall: connecting fails, so the wall is never ready.
class NoOfferWall final : public OfferWallPackage {
public:
    void SetDebug(bool) override {}
    void Connect(const std::string&) override {
        // The failure arrives inside the `Connect` call itself, so the handler must be set before
        // connecting.
        if (onConnectFailure)
            onConnectFailure("no offer wall on this device");
    }
    void SetUserId(const std::string&) override {}
    void SetCurrencyMultiplier(float) override {}
    void CreatePlacement(const std::string&) override {}
    void RequestContent() override {}
    bool IsContentReady() const override { return false; }
    void ShowContent() override {}
};

// Built on first use, so it is ready however early a caller asks; returned by reference so that
// `Install` can replace the content.
std::unique_ptr<VideoAdsPackage>& VideoSlot() {
    static std::unique_ptr<VideoAdsPackage> package = std::make_unique<NoVideoAds>();
    return package;
}

std::unique_ptr<OfferWallPackage>& OfferSlot() {
    static std::unique_ptr<OfferWallPackage> package = std::make_unique<NoOfferWall>();
    return package;
}

} // namespace

// The reference holds only until the next `Install`; fetch it anew instead of keeping it.
VideoAdsPackage& VideoAdsPackage::Current() {
    return *VideoSlot();
}

void VideoAdsPackage::Install(std::unique_ptr<VideoAdsPackage> package) {
    // Null brings the desktop version back, so the slot is not left empty and `Current` can
    // dereference it.
    VideoSlot() = package ? std::move(package) : std::make_unique<NoVideoAds>();
}

OfferWallPackage& OfferWallPackage::Current() {
    return *OfferSlot();
}

void OfferWallPackage::Install(std::unique_ptr<OfferWallPackage> package) {
    OfferSlot() = package ? std::move(package) : std::make_unique<NoOfferWall>();
}

} // namespace Zarn
