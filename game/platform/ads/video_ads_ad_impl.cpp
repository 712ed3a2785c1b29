/*
 * Shows interstitial video adverts under a daily limit that belongs to the current player.
 * Creation hooks the package's two handlers, loads the parameters and user id, configures the
 * package and reads the stored record. A request goes out to the package, and the advert comes
 * back later through the ready handler into `ad`, which the availability check and the show both
 * use. Checks, requests and shows first look for a changed player, so the held advert, the user id
 * and the record stay in step.
 */
#include "game/platform/ads/video_ads_ad_impl.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"

#include <memory>

namespace Zarn {

namespace {

std::string Today() {
    // With no time manager the date is empty; once the clock exists, the dates differ and the
    // availability check starts a fresh count.
    if (!TimeManager::Exist())
        return {};
    return TimeManager::Inst()->ServerDateTimeAtServerTimeZoom().ToString("yyyy-MM-dd");
}

} // namespace

// Unreadable text gives the default record. The fields are taken separately, so one that is
// missing or of the wrong type keeps its default while the other is still read.
ViewAdShowRecord ViewAdShowRecord::Parse(const std::string& json) {
    ViewAdShowRecord record;
    const auto parsed = engine::Json::TryParse(json);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (dict == nullptr)
        return record;
    if (const engine::Value* date = dict->Find("Date"); date != nullptr && date->Type() == engine::ValueType::String)
        record.Date = date->ToString();
    if (const engine::Value* count = dict->Find("Count"); count != nullptr && count->IsNumber())
        record.Count = count->ToInt32();
    return record;
}

std::string ViewAdShowRecord::ToJson() const {
    auto dict = std::make_shared<engine::ValueDict>();
    dict->Set("Date", Date);
    dict->Set("Count", Count);
    return engine::Json::Write(engine::Value(dict));
}

void VideoAdsAdImpl::OnObjectCreated() {
    VideoAdsPackage& package = VideoAdsPackage::Current();
    package.onInterstitialReady = [ref = engine::Ref<VideoAdsAdImpl>(this)](std::shared_ptr<Interstitial> advert) {
        // The package can outlive this component, so the handler looks it up through the reference
        // and does nothing when it is gone.
        if (VideoAdsAdImpl* self = ref.Get())
            self->OnReady(std::move(advert));
    };
    package.onInterstitialExpiring = [ref = engine::Ref<VideoAdsAdImpl>(this)](const std::string& zone) {
        if (VideoAdsAdImpl* self = ref.Get())
            self->OnExpiring(zone);
    };
    videoAdsParam = AdParams::GetParams().VideoAdsParam_;
    zoonId = videoAdsParam.ZoonId();
    appId = videoAdsParam.AppID();
    // `Configure` reads the members set above it and this id, so they must be filled first.
    userId = UserId();
    Configure();
    ReadRecord();
}

void VideoAdsAdImpl::OnObjectDestroyed() {
    VideoAdsPackage& package = VideoAdsPackage::Current();
    package.onInterstitialReady = nullptr;
    package.onInterstitialExpiring = nullptr;
}

void VideoAdsAdImpl::Configure() const {
    VideoAdsPackage::Options options;
    options.logging = videoAdsParam.EnableLog;
    options.landscape = true;
    options.userId = userId;
    VideoAdsPackage::Current().Configure(appId, options, zoonId);
}

// A stored record keeps its own date here, even a past one; `IsAdAvailable` is what resets it.
void VideoAdsAdImpl::ReadRecord() const {
    const auto local = ProfileMgr::LocalUserProfile();
    const std::string stored = local ? local->AdShowRecord() : std::string();
    adShowRecord = stored.empty() ? ViewAdShowRecord{} : ViewAdShowRecord::Parse(stored);
    if (stored.empty()) {
        adShowRecord.Date = Today();
        adShowRecord.Count = 0;
    }
}

void VideoAdsAdImpl::Refresh() const {
    if (const std::string now = UserId(); now != userId) {
        // Another player: views are credited to the id the package holds, and the daily count is
        // the new player's own.
        userId = now;
        Configure();
        ad.reset();
        ReadRecord();
    }
}

bool VideoAdsAdImpl::IsAdAvailable() const {
    // The player is checked before the date, so that the rollover below acts on the new player's
    // record.
    Refresh();
    if (const std::string today = Today(); today != adShowRecord.Date) {
        adShowRecord.Date = today;
        adShowRecord.Count = 0;
    }
    // The limit is inclusive: with 5 shows a day, a count of 4 allows one more and a count of 5
    // stops it.
    if (ShowCountOverflow())
        return false;
    return ad != nullptr && !ad->expired;
}

void VideoAdsAdImpl::RequestAd() {
    Refresh();
    if (ShowCountOverflow())
        return;
    if (videoAdsParam.EnableLog)
        engine::Log::Info("Request Ad");
    VideoAdsPackage::Current().RequestInterstitial(zoonId);
}

void VideoAdsAdImpl::PlayAd() {
    if (!IsAdAvailable())
        return;
    if (videoAdsParam.EnableLog)
        engine::Log::Info("Show Ad");
    // The check above has proved `ad` non-null, which this dereference needs.
    VideoAdsPackage::Current().Show(*ad);
    ++adShowRecord.Count;
    // Without a local profile the count still rises in memory but is not saved.
    if (const auto local = ProfileMgr::LocalUserProfile())
        local->SetAdShowRecord(adShowRecord.ToJson());
}

void VideoAdsAdImpl::OnReady(std::shared_ptr<Interstitial> advert) {
    if (videoAdsParam.EnableLog)
        engine::Log::Info("AdsOnRequestInterstitial : " + (advert ? advert->zone : std::string()));
    // An advert asked for by the last player is not the new one's to watch.
    if (UserId() != userId)
        return;
    // Stored before the listeners run, so one that asks for availability sees this advert. A null
    // advert leaves nothing to show.
    ad = std::move(advert);
    _onAdAvailabilityChange.Invoke();
}

void VideoAdsAdImpl::OnExpiring(const std::string& zone) {
    if (videoAdsParam.EnableLog)
        engine::Log::Info("AdsOnExpiring : " + zone);
    ad.reset();
    _onAdAvailabilityChange.Invoke();
}

} // namespace Zarn
