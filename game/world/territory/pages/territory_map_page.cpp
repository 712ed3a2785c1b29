/*
 * Runs the page over the territory map and keeps zoom slider, region panel, area labels and legend
 * in step with the map. OnBringIn fills the page, subscribes to the messages and starts the
 * timers; OnDismiss takes the listeners off again. In between, messages drive it: a clicked region
 * fills the info panel, a profile update rebuilds lists and legend, a zoom change moves the
 * slider. The labels are placed anew in each late frame while the page is up. After the page has
 * come in, last season's review is shown if due, and then a waiting battle chest.
 */
#include "game/world/territory/pages/territory_map_page.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/text/html_color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/audio/units_audio_helper.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/net/client.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/data/territory_utils.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/pages/marquee_tools.h"
#include "game/world/territory/pages/territory_city_page.h"
#include "game/world/territory/pages/territory_info_page.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>
#include <cmath>

namespace ZarnGUI {
namespace {

// OnBringIn starts the repeating timer under this name and OnDismiss cancels it by the same name.
constexpr const char* kRefreshTimer = "RefreshBattleTimeHint";
// Labels that should not show are parked here while their items stay in the lists, so index i
// keeps standing for area i.
const engine::Vector3 kOffScreen{-5000.0f, -5000.0f, -5000.0f};

// Where the labels of the overview may stand: clear of the page's edges, of the period, notice
// and funds at the top and of the zoom at the right edge.
constexpr float kLabelMargin = 24.0f;
constexpr float kLabelTopBand = 256.0f;
constexpr float kLabelRightBand = 152.0f;
// The labels' boxes at scale one; an outer area's plate stands on its outer region.
constexpr engine::Vector2 kZoneLabel{640.0f, 160.0f};
constexpr engine::Vector2 kOuterLabel{560.0f, 104.0f};
constexpr float kOuterLabelDrop = 0.0f;

// Moves a label's box, centred `drop` under its point, within the free part of a page of that size.
engine::Vector2 KeepClear(engine::Vector2 at, engine::Vector2 box, float drop, float scale, engine::Vector2 page) {
    // On a page of 1920 by 1080, a 640 by 160 box at scale 1 may have its centre from -616 to 488
    // across and from -436 to 204 upwards. A label wanted at (700, 300) with no drop therefore
    // lands at (488, 204).
    const float hw = box.x * scale / 2.0f, hh = box.y * scale / 2.0f;
    const float left = -page.x / 2.0f + kLabelMargin + hw, right = page.x / 2.0f - kLabelRightBand - hw;
    const float bottom = -page.y / 2.0f + kLabelMargin + hh, top = page.y / 2.0f - kLabelTopBand - hh;
    const float centreY = at.y - drop * scale;
    // std::clamp needs its lower bound not above the upper one. On a page too small for the box
    // the range is empty, and the label keeps its own place on that axis.
    const float x = left < right ? std::clamp(at.x, left, right) : at.x;
    const float y = bottom < top ? std::clamp(centreY, bottom, top) : centreY;
    // The drop is added back because the caller positions the label's point, not the centre of its
    // box.
    return {x, y + drop * scale};
}

bool NewSeason() {
    return Zarn::ProfileMgr::Get<Zarn::SeasonProfile>()->IsTerritoryNewSeason();
}
// Null while there is no map; the callers then fall back to level 0 or leave the step out.
Zarn::MapMgrInteraction* Interaction() {
    return Zarn::MapMgr::Exist() ? Zarn::MapMgr::Inst()->Interaction() : nullptr;
}

} // namespace

std::int32_t TerritoryMapPage::CurrentFocusLevel() const {
    const auto* interaction = Interaction();
    return interaction ? interaction->CurrentFocusLevel : 0;
}

std::int32_t TerritoryMapPage::MaxFocusLevel() const {
    const auto* interaction = Interaction();
    // Levels count from 0, so four levels have 3 as the highest.
    return interaction ? interaction->scaleLevel - 1 : 0;
}

void TerritoryMapPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User | FollowedProfiles::Team);
    _privateShowHelpProperty.SetValue(true);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("EmpireWarMap"));
    // Filled only while empty, so that a second call cannot list the two currencies twice.
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"gold", "diamond"}) {
            auto model = std::make_shared<EconomyModel>();
            model->Init(id);
            _privateEconomyList.Add(model);
        }
    }
    // Bound once at creation and not at each bring-in, which would make one move of the handle
    // call OnSliderChanged several times.
    if (engine::Slider* zoom = slider.Get())
        zoom->OnValueChanged().Add(engine::Delegate<void(float)>(this, &TerritoryMapPage::OnSliderChanged));
}

void TerritoryMapPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(0.0f);
    // The map's camera covers the whole screen: the hangar's stage need not be drawn under it.
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    if (Zarn::SGData::PopBool("needSyncEO", false, Zarn::SGData::DataScope::Game))
        Zarn::ProfileMgr::PageRecordProfile()->SyncEmpireOpenRecord();
    ParseCities();
    const bool inTeam = Zarn::UserProfile::Inst().InTeam();
    _privateIsInTeamProperty.SetValue(inTeam);
    _privateCityBtnVisibleProperty.SetValue(inTeam);
    _privateOverViewProperty.SetValue(Zarn::MapMgr::Exist() && Zarn::MapMgr::Inst()->IsOverView());
    InitZoneList();
    RefreshLegend();
    if (Zarn::MapMgr::Exist())
        Zarn::MapMgr::Inst()->OnBringIn();
    Zarn::Messenger<std::int32_t>::AddListener("MSG_ClickTerritory", {this, &TerritoryMapPage::OnClickTerritory});
    Zarn::Messenger<>::AddListener(Zarn::TerritoryProfile::kTerritoryUpdate,
                                   {this, &TerritoryMapPage::OnTerritoryUpdate});
    Zarn::Messenger<std::int32_t>::AddListener("MSG_TerritoryLODChange",
                                               {this, &TerritoryMapPage::OnTerritoryLODChange});
    Zarn::Messenger<>::AddListener(Zarn::TerritoryProfile::kReplaceDeclare,
                                   {this, &TerritoryMapPage::OnReplaceDeclare});
    if (Zarn::MapMgr::Exist()) {
        Zarn::MapMgr::Inst()->RefreshTerritoryTeam();
        Zarn::MapMgr::Inst()->RefreshTerritoryWar();
    }
    if (engine::Slider* zoom = slider.Get()) {
        // The slider runs against the focus level: with a top level of 3, level 0 puts the handle
        // at 3 and level 3 puts it at 0. The range is set before the value that has to lie in it,
        // and the value goes in without notice because the map already stands at that level.
        zoom->SetMaxValue(static_cast<float>(MaxFocusLevel()));
        zoom->SetValueWithoutNotify(static_cast<float>(MaxFocusLevel() - CurrentFocusLevel()));
    }
    // The first run comes at once and the next ones each second, since the line shows a time that
    // runs down.
    InvokeRepeating(kRefreshTimer, 0.0f, 1.0f, [this] { RefreshBattleTimeHint(); });
    // The page first stands on the records already held and asks for all regions half a second
    // later. The callback captures nothing of the page.
    Invoke("RequestRefreshTerritoryData", 0.5f,
           [] { Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->RefreshAllTerritory(); });
    RefreshCurrency();
    // Raised last, so that PlaceLabels starts only when the lists from InitZoneList are there.
    _broughtIn = true;
}

void TerritoryMapPage::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // Must come before the routine: it raises isGettingReviewData, which is the first thing the
    // routine waits on. The other way round, the chest could open ahead of the review.
    CheckSeasonReview();
    StartRoutine(ReceiveBattleBox());
}

// Waits across frames, then takes one of two ways. Without a marked region it offers a chest that
// is still there and stops; with one it moves the map to that region and shows the chest, the
// change of holder, or both.
engine::Routine TerritoryMapPage::ReceiveBattleBox() {
    // The review of last season comes first; the chest waits until it has been read.
    co_await engine::WaitUntil{[this] { return !isGettingReviewData; }};
    co_await engine::WaitUntil{[] { return !PageMgr::IsPageActive("TipPage_EmpireReview"); }};
    const auto& boxes = Zarn::ProfileMgr::GameEtcProfile()->GetTerritoryBattleBox();
    const std::int32_t marked = Zarn::SGData::GetInt("Mark_TerritoryMark", 0, Zarn::SGData::DataScope::Game);
    if (marked < 1) {
        // No battle was just flown: a chest left from an earlier one is offered where it was won.
        if (!boxes.empty())
            ReceiveBox(boxes.begin()->first, 0, LastChest(boxes.begin()->second));
        co_return;
    }
    // The marked region's own chest comes first; if it has none, the first region with a chest is
    // taken. Receiving and marked can thus differ: with region 12 marked and a chest only in
    // region 7, the chest of 7 is asked for while the map shows 12.
    std::int32_t receiving = marked;
    std::int32_t chest = 0;
    if (const auto own = boxes.find(marked); own != boxes.end())
        chest = LastChest(own->second);
    if (chest == 0) {
        for (const auto& [region, ids] : boxes) {
            chest = LastChest(ids);
            if (chest != 0) {
                receiving = region;
                break;
            }
        }
    }
    if (!Zarn::MapMgr::Exist())
        co_return;
    Zarn::MapMgr::Inst()->CenterCountry(marked, 0);
    // Without a chest the transfer is played at once; otherwise ReceiveBox is given the marked
    // region and plays it from its callback.
    if (chest == 0)
        Zarn::MapMgr::Inst()->PlayTransferTerritoryAni(marked);
    else
        ReceiveBox(receiving, marked, chest);
}

// Searches from the back for an id other than 0: {301, 302, 0} gives 302. An empty list or one of
// zeros gives 0, which the callers read as no chest.
std::int32_t TerritoryMapPage::LastChest(const std::vector<std::int32_t>& ids) {
    const auto last = std::find_if(ids.rbegin(), ids.rend(), [](std::int32_t id) { return id != 0; });
    return last == ids.rend() ? 0 : *last;
}

std::int32_t TerritoryMapPage::BoxChestId(std::int32_t regionId, std::int32_t boxId) {
    // A battle box names its kind by hundreds; the chest is that kind at the region's level.
    if (boxId <= kBattleBoxBase)
        return boxId;
    const auto region = Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetTerritoryCfgItem(regionId);
    // Integer division drops the last two digits: if 302 lies above the base, it gives 4 + 10 * 3
    // = 34 in a level-4 region. A region without a row counts as level 1.
    return (region ? region->level : 1) + 10 * (boxId / 100);
}

void TerritoryMapPage::ReceiveBox(std::int32_t regionId, std::int32_t animRegion, std::int32_t boxId) {
    // The server keeps no empty box list, so a region without a chest has nothing to ask for.
    if (boxId == 0)
        return;
    // regionId is where the chest was won and animRegion the one the map animates, or 0 for none.
    // The callbacks hold plain ids and not the page, so they do not depend on it still being open.
    Zarn::ChestWorkflows::Workflow_OpenChestReward(
        BoxChestId(regionId, boxId),
        [regionId] { Zarn::Client::Request("TerritoryLogic:ReceiveTerritoryBox", {engine::Value(regionId)}); },
        [animRegion] {
            // The map may be gone by the time this runs, and again by the time the camera has
            // arrived, so its existence is tested at both points.
            if (animRegion == 0 || !Zarn::MapMgr::Exist())
                return;
            Zarn::MapMgr::Inst()->CenterCountryAni(animRegion, [animRegion] {
                if (Zarn::MapMgr::Exist())
                    Zarn::MapMgr::Inst()->PlayTransferTerritoryAni(animRegion);
            });
        });
}

void TerritoryMapPage::CheckSeasonReview() {
    // Lowered first so that the early return leaves nothing for ReceiveBattleBox to wait on.
    isGettingReviewData = false;
    if (!Zarn::ProfileMgr::PageRecordProfile()->NeedShowEmpireReview())
        return;
    isGettingReviewData = true;
    // The reply may come after the page is gone. The reference then gives null and only the flag
    // is skipped; the review is still marked as seen.
    const engine::Ref<TerritoryMapPage> self(this);
    Zarn::AsyncRPCExtensions::OnRequestCompleted(Zarn::Client::BlockedRequest("GetTerritoryLastSeasonRankInfo"),
                                                 [self](const Zarn::JsonRPCResult& reply) {
                                                     const engine::Value* review = reply.TryGetValue("#TBSeasonReview");
                                                     if (review != nullptr && review->AsDict()) {
                                                         auto param = PageParam::Hash("reviewData", *review);
                                                         PageMgr::ShowTipPage("TipPage_EmpireReview", param.get());
                                                     }
                                                     // Lowered only after the review page has been asked
                                                     // for: the routine waits on this flag and then on
                                                     // that page, and in the opposite order it could slip
                                                     // through between the two.
                                                     if (TerritoryMapPage* page = self.Get())
                                                         page->isGettingReviewData = false;
                                                     // A failed request counts as seen too, so the review is not asked
                                                     // again this season.
                                                     Zarn::ProfileMgr::PageRecordProfile()->SyncEmpireReviewRecord();
                                                 });
}

void TerritoryMapPage::ParseCities() {
    if (TerritoryCityPage* panel = cityPage.Get())
        panel->ParseData();
}

void TerritoryMapPage::OnTapRankList() {
    PageMgr::ShowPopPage("PopPage_TerritoryRank", nullptr);
}

void TerritoryMapPage::OnTapJoinWar() {
    // The unlock is tested before the membership, so a player to whom teams are still closed is
    // not told to join one.
    if (!Zarn::GameFuncMgr::IsTeamOpened()) {
        TipsMgr::Inst()->Create("EmpireWarUnlockCond", engine::Color::Clear());
        return;
    }
    if (!Zarn::UserProfile::Inst().InTeam()) {
        TipsMgr::Inst()->Create("JoinEmpireWarFailedTip2", engine::Color::Clear());
        return;
    }
    PageMgr::ShowBasePage("TerritoryPage");
}

void TerritoryMapPage::OnTapCity() {
    _privateIsPanelOutProperty.SetValue(true);
}

void TerritoryMapPage::OnTapBlock() {
    _privateIsPanelOutProperty.SetValue(false);
}

// Takes back what OnBringIn set up. Each listener has to be removed with the message, object and
// method it was added with, so a listener added there needs its counterpart here.
void TerritoryMapPage::OnDismiss(bool destroyed) {
    // Lowered first, so that late frames from here on leave the labels alone.
    _broughtIn = false;
    _privateSelectedRegionProperty.SetValue(false);
    _privateIsPanelOutProperty.SetValue(false);
    Zarn::Messenger<std::int32_t>::RemoveListener("MSG_ClickTerritory", {this, &TerritoryMapPage::OnClickTerritory});
    Zarn::Messenger<>::RemoveListener(Zarn::TerritoryProfile::kTerritoryUpdate,
                                      {this, &TerritoryMapPage::OnTerritoryUpdate});
    Zarn::Messenger<std::int32_t>::RemoveListener("MSG_TerritoryLODChange",
                                                  {this, &TerritoryMapPage::OnTerritoryLODChange});
    Zarn::Messenger<>::RemoveListener(Zarn::TerritoryProfile::kReplaceDeclare,
                                      {this, &TerritoryMapPage::OnReplaceDeclare});
    if (Zarn::MapMgr::Exist())
        Zarn::MapMgr::Inst()->OnDismiss();
    CancelInvoke(kRefreshTimer);
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(true);
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(1.0f);
    AbstractPage::OnDismiss(destroyed);
}

// Runs at bring-in and again on each territory update, so it has to work on lists that are already
// filled.
void TerritoryMapPage::InitZoneList() {
    const auto profile = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>();
    // The new season's map numbers its capitals higher by a fixed shift, so one table of three ids
    // serves both maps.
    const std::int32_t shift = NewSeason() ? kNewSeasonShift : 0;
    const engine::Vector3 scale{orgScale, orgScale, orgScale};
    for (int i = 0; i < 3; ++i) {
        const auto record = profile->GetTerritoryRegionRecord(kZoneCapitals[i] + shift);
        bool created = false;
        auto item = Zarn::UIBindingHelper::GetItem(i, _privateZoneList, created);
        const bool occupied = record != nullptr && record->owner != 0;
        item->SetOccupy(occupied);
        if (occupied) {
            item->SetLegionAvatar(std::to_string(record->TeamAvatar));
            item->SetLegionName(record->TeamName.value_or(""));
        }
        // Only a starting point: the next PlaceLabels moves the label to its area or off the
        // screen.
        item->SetPostion({0.0f, 0.0f, 0.0f});
        item->SetScale(scale);
        item->SetZone(Zarn::LanguageManager::GetValue(Zarn::LocalizeUtils::GetTerritoryZoneName(i + 1)));
    }
    // The outer areas are on the new season's map alone.
    if (!NewSeason()) {
        _privatePeripheryList.Clear();
        return;
    }
    // An area whose level-1 land lies close to its capital has no outer ring to name.
    _hasReaches = {};
    // Tags 1 to 3 fill slots 0 to 2, and a single outer region is enough to set a slot.
    // PlaceLabels keeps the label of an unset slot off the screen.
    if (const auto regions = Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>())
        for (const auto& row : regions->GetAllTerritoryCfg())
            if (row->isPeriphery && row->tag >= 1 && row->tag <= 3)
                _hasReaches[static_cast<std::size_t>(row->tag - 1)] = true;
    for (int i = 0; i < 3; ++i) {
        bool created = false;
        auto item = Zarn::UIBindingHelper::GetItem(i, _privatePeripheryList, created);
        item->SetPostion(kOffScreen);
        item->SetScale(scale);
        // Zone names 1 to 3 belong to the inner areas and 4 to 6 to the outer ones, so the outer
        // label of area i takes i + 4.
        item->SetZone(Zarn::LanguageManager::GetValue(Zarn::LocalizeUtils::GetTerritoryZoneName(i + 4)));
    }
}

void TerritoryMapPage::OnLateFrame() {
    // The labels are placed in the late step so that they follow the camera as it stands after the
    // frame's movement.
    AbstractPage::OnLateFrame();
    if (_broughtIn)
        PlaceLabels();
}

void TerritoryMapPage::PlaceLabels() {
    if (!Zarn::MapMgr::Exist())
        return;
    Zarn::MapMgr* map = Zarn::MapMgr::Inst();
    Zarn::MapMgrInteraction* interaction = map->Interaction();
    if (interaction == nullptr)
        return;
    // While the camera moves, the labels follow their points but keep their size, and neither
    // curRate nor the overview flag changes; all of that settles in the first frame at rest.
    const bool moving = interaction->CameraTweenning();
    const bool newSeason = NewSeason();
    if (map->IsOverView()) {
        // No single region is picked in the overview, so its panel closes when the map zooms out
        // that far.
        _privateSelectedRegionProperty.SetValue(false);
        float rate = interaction->GetUIScaleRate();
        // Small changes of the rate are ignored so that the labels do not tremble in size: with
        // curRate at 0.50, a rate of 0.55 still counts as 0.50, while 0.62 is taken over. A rate
        // of 0 gives full size and a rate of 1 gives orgScale.
        if (std::abs(rate - curRate) < 0.1f)
            rate = curRate;
        // Zoomed further out, the labels shrink towards their overview size.
        const float scale = 1.0f + (orgScale - 1.0f) * rate;
        const engine::RectTransform* rect = &engine::RectTransform::Of(GetGameObject());
        const engine::Vector2 page{rect->GetRect().width, rect->GetRect().height};
        // Turns a point on the screen into the page's own coordinates and keeps the box within the
        // free part. A point that cannot be converted sends the label off the screen.
        const auto place = [&](engine::Vector2 screen, const auto& item, engine::Vector2 box, float drop) {
            const auto local = rect != nullptr ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                                     *rect, screen, PageMgr::UICam.Get())
                                               : std::nullopt;
            if (!local) {
                item->SetPostion(kOffScreen);
                return;
            }
            // The box has to be measured at the size it is drawn with, which during a move is
            // still the item's old scale.
            const float shown = moving ? item->Scale().x : scale;
            const engine::Vector2 at = KeepClear({local->x, local->y}, box, drop, shown, page);
            item->SetPostion({at.x, at.y, 0.0f});
            if (!moving)
                item->SetScale({scale, scale, scale});
        };
        for (int i = 0; i < 3 && i < _privateZoneList.Count(); ++i)
            place(map->GetWarAreaMPScreenPos(i), _privateZoneList.GetItem(i), kZoneLabel, 0.0f);
        if (newSeason)
            for (int i = 0; i < 3 && i < _privatePeripheryList.Count(); ++i) {
                if (_hasReaches[static_cast<std::size_t>(i)])
                    place(map->GetPeripheryAreMPScreenPos(i), _privatePeripheryList.GetItem(i), kOuterLabel,
                          kOuterLabelDrop);
                else
                    _privatePeripheryList.GetItem(i)->SetPostion(kOffScreen);
            }
        if (!moving)
            curRate = rate;
    } else {
        // Closer in, the names of the single regions take over and the area labels are parked.
        FitRegionNames(*map);
        for (const auto& item : _privateZoneList.Items())
            item->SetPostion(kOffScreen);
        if (newSeason)
            for (const auto& item : _privatePeripheryList.Items())
                item->SetPostion(kOffScreen);
    }
    // Follows only at rest, so the parts bound to it change once per move and not halfway through.
    if (!moving)
        _privateOverViewProperty.SetValue(map->IsOverView());
}

// Collects the screen rectangles of whatever lies over the map and passes them on together with
// the smallest type size allowed.
void TerritoryMapPage::FitRegionNames(Zarn::MapMgr& map) {
    // What the page lays over the map: a name under one of them would be text on text.
    static constexpr std::array kOverMap{"BackButton",    "Period", "Marquee",   "Economy",    "Log",
                                         "Help",          "Zoom",   "InfoPanel", "CityButton", "RankButton",
                                         "JoinWarButton", "Legend", "CityPanel"};
    const engine::Camera* ui = PageMgr::UICam.Get();
    engine::Transform& page = GetGameObject().GetTransform();
    // The names have to match the page's child objects. One that is not found yields null and is
    // dropped below, so a renamed part would silently stop counting as cover.
    std::vector<engine::Transform*> parts;
    for (const char* name : kOverMap)
        parts.push_back(page.Find(name));
    // The tip in its band over the page, while it shows.
    if (const engine::Ref<engine::GameObject> tip = engine::GameObject::Find("TipsParent/TipsTemplate"))
        parts.push_back(&tip.Get()->GetTransform());
    std::vector<engine::Rect> covered;
    for (engine::Transform* part : parts) {
        // Inactive parts cover nothing: a closed panel must not keep names away from the map
        // beneath it.
        if (part == nullptr || !part->GetGameObject().IsActiveInHierarchy())
            continue;
        // Corners 0 and 2 lie opposite each other and so span the whole rectangle. Taking the
        // minimum and maximum keeps it upright whichever of them ends up lower on the screen.
        const auto corners = engine::RectTransform::Of(part->GetGameObject()).GetWorldCorners();
        const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(ui, corners[0]);
        const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(ui, corners[2]);
        covered.push_back(engine::Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y),
                                                   std::max(low.x, high.x), std::max(low.y, high.y)));
    }
    // The least type of the look, in the page's units, as screen pixels.
    const float pageHeight = engine::RectTransform::Of(GetGameObject()).GetRect().height;
    // On a screen 2160 pixels high, a page of 1080 units gives 2 pixels per unit. A page whose
    // height is still 0 falls back to 1, which avoids a division by zero.
    const float pixelsPerUnit = pageHeight > 0.0f ? static_cast<float>(engine::Screen::height) / pageHeight : 1.0f;
    map.FitRegionNames(kLeastNameUnits * pixelsPerUnit, covered);
}

void TerritoryMapPage::RefreshBattleTimeHint() {
    const double now = Zarn::TimeManager::InstAC()->ServerTimestamp();
    std::string hint;
    std::string time;
    double seconds = 0;
    // The call fills hint, time and seconds; the last is needed for the call alone and is not read
    // here.
    Zarn::TerritoryUtils::GetTerritoryDisplayState_UI(Zarn::ProfileUtils::GetServerRegion(),
                                                      Zarn::TerritoryUtils::WeekOffset(now), true, hint, time, seconds);
    // A hint that names no time of its own ("battles under way") is kept apart from the time left.
    const std::string colon = Zarn::LanguageManager::GetLanguageColon();
    // A hint that ends in a colon, or is empty, is followed directly by the time; any other gets a
    // space first, so "Battles under way" and "02:10" do not run together.
    const bool joined = hint.empty() || (hint.size() >= colon.size() && hint.ends_with(colon));
    _privateLeftTimeProperty.SetValue(hint + (joined ? "" : Zarn::LanguageManager::GetLanguageSpace()) + time);
    if (Zarn::MarqueeTools* marquee = marqueeTools.Get())
        marquee->Show();
}

void TerritoryMapPage::RefreshCurrency() {
    for (const auto& entry : _privateEconomyList.Items())
        entry->RefreshVal();
    const std::int32_t money = Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->Money;
    _privateOwnCashStrProperty.SetValue(Zarn::LanguageManager::GetValue("LegionCashDonation") +
                                        Zarn::LanguageManager::GetValue(":") + "<color=#FFD56EFF>" +
                                        Zarn::NumberText::Count(money) + "</color>");
}

void TerritoryMapPage::OnClickTerritory(std::int32_t regionId) {
    // An id below 1 stands for no region and closes the panel.
    if (regionId < 1) {
        _privateSelectedRegionProperty.SetValue(false);
        return;
    }
    _privateSelectedRegionProperty.SetValue(true);
    if (TerritoryInfoPage* panel = infoPage.Get())
        panel->InitPage(regionId);
}

// Groups the held regions by squadron, puts the groups in order and fills at most kLegendLines
// lines with colour and name.
void TerritoryMapPage::RefreshLegend() {
    struct Holder {
        std::int64_t team = 0;
        std::string name;
        std::int32_t colour = 0;
        int regions = 0;
    };
    std::vector<Holder> holders;
    for (const auto& record : Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->Records()) {
        // A region without a holder or without a colour id has no entry to add to.
        if (!record || record->owner == 0 || record->ColorId == 0)
            continue;
        // Name and colour come from the first record met for a squadron; later records only raise
        // its count.
        auto found =
            std::find_if(holders.begin(), holders.end(), [&](const Holder& h) { return h.team == record->owner; });
        if (found == holders.end())
            found =
                holders.insert(holders.end(), Holder{record->owner, record->TeamName.value_or(""), record->ColorId});
        ++found->regions;
    }
    const std::int64_t own = Zarn::UserProfile::Inst().TeamId();
    // The player's squadron leads, then the number of regions decides, then the lower id. If the
    // player's squadron holds one region and squadrons 5 and 3 hold four each, the order is own,
    // 3, 5. The id makes the order definite: std::sort does not keep equal entries in place, and
    // lines could otherwise swap between updates.
    std::sort(holders.begin(), holders.end(), [own](const Holder& a, const Holder& b) {
        if ((a.team == own) != (b.team == own))
            return a.team == own;
        return a.regions != b.regions ? a.regions > b.regions : a.team < b.team;
    });
    int shown = 0;
    for (const Holder& holder : holders) {
        // Only lines really filled are counted, so a holder left out for want of a name or a
        // readable colour gives its place to the next one.
        if (shown == kLegendLines || holder.name.empty())
            continue;
        const auto text = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->ConvertToColor(holder.colour);
        const auto colour = text ? engine::HtmlColor::Parse(*text) : std::nullopt;
        if (!colour)
            continue;
        engine::Color swatch = colour->ToColor();
        swatch.a = 1.0f; // the region's colour over the map, as the eye reads it
        Zarn::UIBindingHelper::GetItem(shown++, _privateLegendList)->Set(swatch, holder.name, holder.team == own);
    }
    // An earlier refresh may have filled more lines than this one, so the count of those now in
    // use is passed on.
    PageHepler::RemoveMoreoutItem(shown, &_privateLegendList);
    _privateHasLegendProperty.SetValue(shown > 0);
}

// Repeats the part of OnBringIn that depends on territory data. The info panel is not refreshed
// from here, because it listens to the same message itself while enabled.
void TerritoryMapPage::OnTerritoryUpdate() {
    ParseCities();
    InitZoneList();
    RefreshLegend();
    if (Zarn::MapMgr::Exist()) {
        Zarn::MapMgr::Inst()->RefreshTerritoryTeam();
        Zarn::MapMgr::Inst()->RefreshTerritoryWar();
    }
    RefreshCurrency();
}

// Brings the handle in line with a level the map reports. It is set without notice, or
// OnSliderChanged would answer and send a level back to the map.
void TerritoryMapPage::OnTerritoryLODChange(std::int32_t level) {
    if (Zarn::MapMgr::Exist())
        Zarn::MapMgr::Inst()->OnTerritoryLODChange(level);
    if (engine::Slider* zoom = slider.Get())
        zoom->SetValueWithoutNotify(static_cast<float>(MaxFocusLevel() - level));
}

void TerritoryMapPage::OnReplaceDeclare() {
    PageMgr::ShowPopPage("PopPage_ReplaceDeclare", nullptr);
}

void TerritoryMapPage::OnSliderChanged(float value) {
    // The cast cuts off the fraction: with a top level of 3, a handle at 1.4 gives 1.6 and so
    // level 1. If that is already the current level, the map is left alone.
    const auto level = static_cast<std::int32_t>(static_cast<float>(MaxFocusLevel()) - value);
    if (level == CurrentFocusLevel())
        return;
    // Snaps the handle to the whole step of the level, in the example from 1.4 to 2. With notice,
    // this handler would call itself.
    if (engine::Slider* zoom = slider.Get())
        zoom->SetValueWithoutNotify(static_cast<float>(MaxFocusLevel() - level));
    if (Zarn::MapMgrInteraction* interaction = Interaction())
        interaction->SetFocusLevel(level);
}

void TerritoryMapPage::OnSubCnt() {
    // SetValue does give notice, so the button reaches the map through OnSliderChanged just as
    // dragging does. At least one full step must be left, which keeps the value from falling below
    // 0.
    if (engine::Slider* zoom = slider.Get(); zoom != nullptr && zoom->GetValue() >= 1.0f)
        zoom->SetValue(zoom->GetValue() - 1.0f);
}

void TerritoryMapPage::OnAddCnt() {
    // Stops at the slider's maximum, which OnBringIn took from the number of zoom levels; one step
    // up here means one focus level down.
    if (engine::Slider* zoom = slider.Get(); zoom != nullptr && zoom->GetValue() < zoom->GetMaxValue())
        zoom->SetValue(zoom->GetValue() + 1.0f);
}

void TerritoryMapPage::OnTapHelp() {
    PageMgr::ShowPopPage("PopPage_TerritoryMapIntro", nullptr);
}

void TerritoryMapPage::OnTapExplain() {
    PageMgr::ShowPopPage("PopPage_WarLog", nullptr);
}

void TerritoryMapPage::OnTapCash() {
    auto param =
        PageParam::Hash("title", Zarn::LanguageManager::GetValue("LegionCash"), "msg",
                        Zarn::LanguageManager::GetValue("TapTipLegionCash"), "bodySize", engine::Vector2{200.0f, 0.0f});
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void TerritoryMapPage::ClickBack() {
    // The way back goes through the map's own exit, not through the page's usual back handling.
    Zarn::MapMgr::ExitMap();
}

} // namespace ZarnGUI
