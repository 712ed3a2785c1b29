/*
 * Fills the page of the season's featured planes and counts down to the season's end. OnBringIn
 * picks the season once, and the plane list, the title and the countdown all work from that stored
 * pointer. OnFrame renews only the remaining time, while a profile update rebuilds only the plane
 * list.
 */
#include "game/hangar/theme/tip_page_theme_plane.h"

#include "engine/scene/time.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <fmt/format.h>

namespace ZarnGUI {
namespace {

constexpr const char* kHighlight = "<color=#ffff38>{0}</color>";
constexpr std::int32_t kSpecialSeason = 5;
constexpr double kTickSeconds = 1.0;

std::string Highlighted(std::int32_t value) {
    return fmt::format(fmt::runtime(kHighlight), value);
}

} // namespace

void TipPage_ThemePlane::OnCreate() {
    const auto seasons = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
    _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue(
        "SeasonFeaturedPlaneIntro", Highlighted(Zarn::CfgDataCollection::GetMiscCfgData()->SznManPlnAddLv()),
        Highlighted(seasons->ExpPlaneDay())));
    FollowProfiles(FollowedProfiles::User);
}

void TipPage_ThemePlane::OnBringIn() {
    const auto seasons = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
    // The season open by server time comes first; the player's recorded season is used only when
    // none is open.
    _season = seasons->GetSeasonAtGivenTime(Zarn::SeasonServerNow());
    if (_season == nullptr)
        _season = seasons->GetSeasonById(Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId());
    // With no season at all the page names none and lists nothing, and says the event is over.
    const std::int32_t id = _season != nullptr ? _season->id : 0;
    _privateSeasonIdProperty.SetValue(id);
    _privateIsSpecialSeasonProperty.SetValue(id == kSpecialSeason);
    // The list has to be filled before the title is set, since the title's wording depends on how
    // many planes were listed.
    RefreshPlane();
    // A season of two planes is titled for both.
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(
        _privatePlaneList.Count() > 1 ? "FeaturedPlanesLabel" : "FeaturedPlaneLabel", id));
    RefreshLeftTime();
    _nextTick = engine::Time::GameTime() + kTickSeconds;
}

void TipPage_ThemePlane::OnFrame() {
    if (_nextTick >= 0.0 && engine::Time::GameTime() >= _nextTick) {
        // The step is added to the due time, not to the current time, so the rhythm does not
        // drift: due at 10.0 and run at 10.3, the next is due at 11.0. After a long frame the
        // missed steps are made up one per frame.
        _nextTick += kTickSeconds;
        RefreshLeftTime();
    }
}

void TipPage_ThemePlane::OnDismiss(bool destroyed) {
    // A negative value stops the countdown in OnFrame; the next bring-in starts it again.
    _nextTick = -1.0;
    AbstractPage::OnDismiss(destroyed);
}

void TipPage_ThemePlane::RefreshPlane() {
    int index = 0;
    // A profile update that comes before the first bring-in finds no season here and leaves the
    // list empty.
    if (_season != nullptr) {
        const auto planes = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
        for (const std::string& code : _season->planeList) {
            // A code the plane table lacks is skipped without using up a position: of three codes
            // with the second unknown, the other two fill items 0 and 1.
            if (const auto row = planes->GetPlaneEtcInfo(code))
                Zarn::UIBindingHelper::GetItem(index++, _privatePlaneList)->SetUp(*row, false);
        }
    }
    // Items are reused from the front, so a shorter list leaves old ones at the end. If four were
    // shown and two are filled now, items 3 and 2 are removed, in that order.
    while (_privatePlaneList.Count() > index)
        _privatePlaneList.Remove(_privatePlaneList.Count() - 1);
}

void TipPage_ThemePlane::RefreshLeftTime() {
    const double left = _season != nullptr ? _season->closeTimestamp - Zarn::SeasonServerNow() : 0.0;
    // Exactly 0 counts as over, which also covers the case of no season.
    if (left <= 0.0) {
        _privateLeftTimeProperty.SetValue(Zarn::LanguageManager::GetValue("EventEnd"));
        return;
    }
    _privateLeftTimeProperty.SetValue(Zarn::LanguageManager::GetAddColonValue("SeasonEndsAfter") +
                                      Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
}

} // namespace ZarnGUI
