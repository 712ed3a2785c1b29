/*
 * Fills and places the bubble that explains a featured plane. OnCreate sets the tip, which depends
 * only on the configuration tables, while OnBringIn sets what depends on the plane and the season.
 * RefreshTime then drives itself through _nextRefresh: each run either books the next one, which
 * OnFrame starts when due, or stops the countdown with -1.
 */
#include "game/hangar/theme/theme_plane_bubble.h"

#include "engine/scene/time.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <fmt/format.h>

namespace ZarnGUI {

namespace {

constexpr const char* kHighlight = "<color=#f3f34f>{0}</color>";
constexpr double kRefreshSeconds = 1.0;

// A value of 3 becomes "<color=#f3f34f>3</color>", ready to be put into the translated tip.
std::string Highlighted(std::int32_t value) {
    return fmt::format(fmt::runtime(kHighlight), value);
}

} // namespace

void ThemePlaneBubble::OnCreate() {
    AbstractBubble::OnCreate();
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    const auto seasons = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
    _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue(
        "SeasonFeaturedPlaneIntro", Highlighted(misc->SznManPlnAddLv()), Highlighted(seasons->ExpPlaneDay())));
}

void ThemePlaneBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    _planeCode = Param.TryPopGet<std::string>("planeCode");
    // A pilot the season manual has no record of yet is told of the season open now, as the
    // featured label beside the plane is.
    std::int32_t season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId();
    if (season < 1) {
        const auto seasons = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
        // With no season open the result is null and the number stays below 1, so the title is
        // still built, with that number.
        if (const Zarn::SeasonManualCfgSeason* open = seasons->GetSeasonAtGivenTime(Zarn::SeasonServerNow()))
            season = open->id;
    }
    _privateSeasonIdProperty.SetValue(season);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("FeaturedPlaneLabel", season));
    _nextRefresh = engine::Time::RealTimeSinceStartup();
    RefreshTime();
}

void ThemePlaneBubble::RefreshTime() {
    double secondsLeft = 0.0;
    const auto status =
        Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->CheckExperiencePlaneStatus(_planeCode, secondsLeft);
    const bool owned = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(_planeCode);
    // Only a running trial of a plane not yet owned has a countdown. Any other case clears the
    // text and stops the refreshes until the bubble is brought in again.
    if (status != Zarn::ExperiencePlaneStatus::Running || owned) {
        _nextRefresh = -1.0;
        _privateLeftTimeProperty.SetValue("");
        return;
    }
    // The next run is booked from now, not from the last due time: a refresh at 12.3 seconds is
    // followed by one at 13.3, and a long frame causes no burst of refreshes.
    _nextRefresh = engine::Time::RealTimeSinceStartup() + kRefreshSeconds;
    _privateLeftTimeProperty.SetValue(
        Zarn::TimeFormatter::FormatTimeByColor(secondsLeft, Zarn::TimeFormatter::TimeUnitType::t1, "#FFFFFF"));
}

void ThemePlaneBubble::OnFrame() {
    if (_nextRefresh >= 0.0 && engine::Time::RealTimeSinceStartup() >= _nextRefresh)
        RefreshTime();
}

void ThemePlaneBubble::OnDismiss(bool destroyed) {
    // Without this a frame after the dismissal could still refresh the countdown.
    _nextRefresh = -1.0;
    AbstractBubble::OnDismiss(destroyed);
}

void ThemePlaneBubble::PlaceBody() {
    if (!bodyRect)
        return;
    // A bubble without an arrow counts as having one of width 0, so only the 2-unit shift is left.
    const float halfArrow = arrowRect ? arrowRect->GetRect().width / 2.0f : 0.0f;
    engine::Vector2 pivot = bodyRect->GetPivot();
    engine::Vector2 place{0.0f, 0.0f};
    switch (_direction) {
    case BubbleDirection::Left:
        // The pivot goes to the edge that faces the mark, so the body grows away from it whatever
        // its size. With an arrow 20 wide, Left gives 2 - 10 = -8 and Right gives 10 - 2 = 8.
        pivot = {1.0f, 0.5f};
        place.x = 2.0f - halfArrow;
        break;
    case BubbleDirection::Bottom:
        pivot = {0.5f, 1.0f};
        place.y = 2.0f;
        break;
    case BubbleDirection::Right:
        pivot = {0.0f, 0.5f};
        place.x = halfArrow - 2.0f;
        break;
    case BubbleDirection::Top:
        pivot = {0.5f, 0.0f};
        place.y = -2.0f;
        break;
    // These two name no side, so the pivot stays as it was and the place starts from zero.
    case BubbleDirection::Auto:
    case BubbleDirection::Vertical:
        break;
    }
    bodyRect->SetPivot(pivot);
    place = place + Param.TryPopGet<engine::Vector2>("extraOffset", {0.0f, 0.0f});
    const engine::Rect body = bodyRect->GetRect();
    // The screen correction comes last, because it has to judge the place with the side's shift
    // and the caller's extra offset already in it.
    place = place +
            BubbleManager::CalcBodyAdjustScreenOffset(
                place, GetComponent<engine::RectTransform>()->GetAnchoredPosition(), {body.width, body.height}, pivot);
    bodyRect->SetAnchoredPosition(place);
}

} // namespace ZarnGUI
