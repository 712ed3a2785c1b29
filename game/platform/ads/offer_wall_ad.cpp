/*
 * Runs the offer wall through the shared `OfferWallPackage` and sets up the object that carries
 * the advert sources. `OnObjectCreated` installs the package's callbacks and loads the settings,
 * and `OnFirstFrame` then connects. A successful connection creates the placement and requests
 * content, and later content events tell the listeners to ask `IsAdAvailable` again. `AdManager`
 * adds the components where adverts are enabled.
 */
#include "game/platform/ads/offer_wall_ad.h"

#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "engine/scene/game_object.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/platform/ads/video_ads_ad_impl.h"
#include "game/platform/ads/video_ads_package.h"
#include "game/platform/sdk/android.h"

#include <fmt/format.h>

namespace Zarn {

void OfferWallAd::OnObjectCreated() {
    OfferWallPackage& package = OfferWallPackage::Current();
    // The callbacks are stored in the package, outside this component, so they capture a reference
    // that is checked on each call instead of a bare `this`.
    const engine::Ref<OfferWallAd> ref(this);
    package.onConnectSuccess = [ref] {
        OfferWallAd* self = ref.Get();
        if (self == nullptr)
            return;
        engine::Log::Info("Connect Success");
        self->_connected = true;
        OfferWallPackage& wall = OfferWallPackage::Current();
        // User id, multiplier and placement are set before the first request, so that the request
        // is made with them in place.
        wall.SetUserId(UserId());
        wall.SetCurrencyMultiplier(self->offerWallParam.Multiplier());
        wall.CreatePlacement(self->offerWallParam.PlacementId);
        self->_placement = true;
        wall.RequestContent();
    };
    package.onConnectFailure = [ref](const std::string&) {
        if (OfferWallAd* self = ref.Get(); self != nullptr && self->offerWallParam.EnableLog)
            engine::Log::Info("Connect failure");
    };
    // Shared by the ready and the dismissed event, since either can change what `IsContentReady`
    // returns. Listeners are told even with logging off; only the log line depends on `EnableLog`.
    const auto report = [ref](const char* format) {
        OfferWallAd* self = ref.Get();
        if (self == nullptr)
            return;
        if (self->offerWallParam.EnableLog)
            engine::Log::Info(fmt::format(fmt::runtime(format), self->offerWallParam.PlacementId,
                                          OfferWallPackage::Current().IsContentReady() ? "True" : "False"));
        self->_onAdAvailabilityChange.Invoke();
    };
    package.onContentReady = [report] { report("HandlePlacementContentReady {0} IsContentReady : {1}"); };
    package.onContentDismissed = [report] { report("HandlePlacementDismiss: {0} IsContentReady : {1}"); };
    package.onRequestFailure = [ref](const std::string& error) {
        // A failed request is only logged: listeners are not told and nothing is requested again
        // from here.
        if (OfferWallAd* self = ref.Get(); self != nullptr && self->offerWallParam.EnableLog)
            engine::Log::Info("OnRequestFailure : " + self->offerWallParam.PlacementId + " " + error);
    };
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    // The callbacks read this member when they run, not when they are installed, so loading it
    // last is enough as long as it precedes `Connect`.
    offerWallParam = AdParams::GetParams().OfferWallParam_;
}

// Connecting waits until here, when the callbacks and settings from `OnObjectCreated` are in
// place.
void OfferWallAd::OnFirstFrame() {
    OfferWallPackage& package = OfferWallPackage::Current();
    package.SetDebug(offerWallParam.EnableLog);
    package.Connect(offerWallParam.SdkKey());
}

// Takes back all five callbacks set in `OnObjectCreated`; one added there must be cleared here as
// well.
void OfferWallAd::OnObjectDestroyed() {
    OfferWallPackage& package = OfferWallPackage::Current();
    package.onConnectSuccess = nullptr;
    package.onConnectFailure = nullptr;
    package.onContentReady = nullptr;
    package.onContentDismissed = nullptr;
    package.onRequestFailure = nullptr;
}

bool OfferWallAd::IsAdAvailable() const {
    return _connected && _placement && OfferWallPackage::Current().IsContentReady();
}

// Before the connection is up this does nothing, and the request is not lost: the connect callback
// makes one itself.
void OfferWallAd::RequestAd() {
    if (_connected && _placement)
        OfferWallPackage::Current().RequestContent();
}

void OfferWallAd::PlayAd() {
    // Checks the same three conditions as `IsAdAvailable`, in the order they come true, so the
    // warning names the first step not yet reached.
    const char* reason = !_connected                                     ? "not connected"
                         : !_placement                                   ? "placement is null"
                         : !OfferWallPackage::Current().IsContentReady() ? "placement is not ready"
                                                                         : nullptr;
    if (reason != nullptr) {
        if (offerWallParam.EnableLog)
            engine::Log::Warning(reason);
        return;
    }
    // User id and multiplier are set again just before showing, as the id may have changed since
    // the connection was made.
    OfferWallPackage& package = OfferWallPackage::Current();
    package.SetUserId(UserId());
    package.SetCurrencyMultiplier(offerWallParam.Multiplier());
    package.ShowContent();
}

void AdManager::OnFirstFrame() {
    // The mere presence of the "DisableAd" entry turns adverts off, whatever its value. The
    // platform is tested first, so the entry is looked up on Android only.
    if (engine::DeviceInfo::Platform() == engine::DeviceInfo::RuntimePlatform::Android &&
        Android::GetMetaData("DisableAd").has_value())
        return;
    if (!CfgDataCollection::GetMiscCfgData()->FreeDiamondVisible())
        return;
    // The object survives scene changes, so a later run finds it by name and uses it again. The
    // component checks below likewise keep a second run from adding another of either source.
    engine::GameObject* object = engine::GameObject::Find(kAdObject).Get();
    if (object == nullptr) {
        object = &engine::GameObject::Create(kAdObject);
        engine::Object::DontDestroyOnLoad(object);
    }
    if (object->GetComponent<OfferWallAd>() == nullptr)
        object->AddComponent<OfferWallAd>();
    if (object->GetComponent<VideoAdsAdImpl>() == nullptr)
        object->AddComponent<VideoAdsAdImpl>();
}

} // namespace Zarn
