/*
 * Offers free diamonds from two ad sources found in the scene and keeps a flag for each. Changes
 * reported by a source, and each entry of the page, recompute both flags; the tap handlers rely on
 * them.
 */
#include "game/store/discount/pop_page_free_diamond_page.h"

#include "engine/scene/game_object.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_FreeDiamondPage::OnObjectCreated() {
    AbstractPage::OnObjectCreated();
    videoAd = engine::Ref<VideoAd>(engine::Object::FindObjectOfType<VideoAd>());
    pointWallAd = engine::Ref<PointWallAd>(engine::Object::FindObjectOfType<PointWallAd>());
    // A scene may lack either source, in which case its flag stays false.
    if (videoAd)
        videoAd->OnAdAvailabilityChange().Add({this, &PopPage_FreeDiamondPage::OnAdAvailabilityChange});
    if (pointWallAd)
        pointWallAd->OnAdAvailabilityChange().Add({this, &PopPage_FreeDiamondPage::OnAdAvailabilityChange});
}

void PopPage_FreeDiamondPage::OnObjectDestroyed() {
    // Removes the same object and method pairs that were added on creation, so a source that
    // outlives the page does not call into it.
    if (videoAd)
        videoAd->OnAdAvailabilityChange().Remove({this, &PopPage_FreeDiamondPage::OnAdAvailabilityChange});
    if (pointWallAd)
        pointWallAd->OnAdAvailabilityChange().Remove({this, &PopPage_FreeDiamondPage::OnAdAvailabilityChange});
    AbstractPage::OnObjectDestroyed();
}

void PopPage_FreeDiamondPage::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("FreeDiamond"));
}

void PopPage_FreeDiamondPage::OnBringIn() {
    OnAdAvailabilityChange();
}

void PopPage_FreeDiamondPage::OnAdAvailabilityChange() {
    _privateVideoAvailableProperty.SetValue(videoAd && videoAd->IsAdAvailable());
    _privateOffersAvailableProperty.SetValue(pointWallAd && pointWallAd->IsAdAvailable());
}

void PopPage_FreeDiamondPage::ClickVideo() {
    if (!VideoAvailable()) {
        TipsMgr::Inst()->Create("NoVideoMsg", engine::Color::Clear());
        return;
    }
    // No null check is needed: the flag is true only if the source existed when it was computed.
    videoAd->PlayAd();
    // Lowered at once, so a second tap shows the tip instead of starting another ad.
    _privateVideoAvailableProperty.SetValue(false);
}

void PopPage_FreeDiamondPage::ClickOffers() {
    if (!OffersAvailable()) {
        TipsMgr::Inst()->Create("NoOfferMsg", engine::Color::Clear());
        return;
    }
    pointWallAd->PlayAd();
    _privateOffersAvailableProperty.SetValue(false);
}

void PopPage_FreeDiamondPage::ClickClose() {
    OnTapClose();
}

} // namespace ZarnGUI
