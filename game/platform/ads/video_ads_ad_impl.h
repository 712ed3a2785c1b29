#pragma once

#include "game/platform/ads/ad.h"
#include "game/platform/ads/ad_params.h"
#include "game/platform/ads/video_ads_package.h"

#include <memory>
#include <string>

namespace Zarn {

/// The adverts a device showed on one server-zone day.
struct ViewAdShowRecord {
    std::string Date;
    std::int32_t Count = 0;

    static ViewAdShowRecord Parse(const std::string& json);
    std::string ToJson() const;
};

/// Interstitial video adverts, limited per day on the device. The package is tagged with the
/// player's user id, by which a view is credited; when the player changes, the package hears the
/// new id, the advert held for the last player is dropped and the new player's daily record is
/// read before anything else is checked, requested or shown.
class VideoAdsAdImpl : public VideoAd {
public:
    void PlayAd() override;
    bool IsAdAvailable() const override;
    void RequestAd() override;

    bool ShowCountOverflow() const { return adShowRecord.Count >= videoAdsParam.ShowCountPerDay; }
    const ViewAdShowRecord& ShowRecord() const { return adShowRecord; }
    bool HoldsAdvert() const { return ad != nullptr; }

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void Configure() const;
    void ReadRecord() const;
    /// Follows an account switch; then rolls the record over to today.
    void Refresh() const;
    void OnReady(std::shared_ptr<Interstitial> advert);
    void OnExpiring(const std::string& zone);

    std::string zoonId;
    std::string appId;
    // Checks roll the day over and follow an account switch, so these change under a const check.
    mutable std::string userId;
    mutable ViewAdShowRecord adShowRecord;
    VideoAdsParam videoAdsParam;
    mutable std::shared_ptr<Interstitial> ad;
};

} // namespace Zarn
