#pragma once

#include "engine/scene/ref.h"
#include "game/platform/ads/ad.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Free diamonds for a video or for offers of an offer wall: shows which of the two sources has
/// something now and starts the one chosen. A source that was started stays off until it tells
/// of a change.
class PopPage_FreeDiamondPage : public AbstractPage {
public:
    void ClickVideo();
    void ClickOffers();
    void ClickClose();
    void OnAdAvailabilityChange();

    std::string Title() const { return _privateTitleProperty.Value; }
    bool VideoAvailable() const { return _privateVideoAvailableProperty.Value; }
    bool OffersAvailable() const { return _privateOffersAvailableProperty.Value; }

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateVideoAvailableProperty;
    Zarn::BoolProperty _privateOffersAvailableProperty;
    engine::Ref<Zarn::VideoAd> videoAd;
    engine::Ref<Zarn::PointWallAd> pointWallAd;
};

} // namespace ZarnGUI
