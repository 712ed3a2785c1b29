/*
 * Runs the territory war map: it brings the map up, tints regions from the territory records,
 * places a marker on each region's mount point and switches between region content and overview.
 * Construct reads the map data and indexes the region objects by id; CreateRegionUI later adds the
 * markers, and the refresh methods look both up by that id. Refreshes read profiles and config
 * tables afresh and push the result into regions, markers, arrows and outlines. MapMgrInteraction
 * supplies the camera, zoom state and selection, so much of the code does nothing without it.
 * OnFrame repeats the guide arrow check and follows a pinch, while taps arrive through the
 * messenger.
 */
#include "game/world/territory/map/map_mgr.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/text/html_color.h"
#include "engine/text/world_text.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/data/territory_utils.h"
#include "game/world/territory/map/country_obj.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/map/map_mount_point_ui.h"
#include "game/world/territory/map/outline_mgr.h"
#include "game/world/territory/map/world_map_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zarn {

namespace {

constexpr std::int32_t kHomeNew = 2303;
constexpr std::int32_t kHomeOld = 2001;
constexpr double kGuideInterval = 2.0;
// An exclusive bound: the title must be greater, so 10 itself does not qualify and 11 does.
constexpr std::int32_t kOfficerTitle = 10;
constexpr std::int32_t kDefendingCamp = 2;

// An empty text stands for a region without a record. The owner is not looked at here, unlike in
// RefreshTerritoryTeam.
std::string AvatarText(const std::shared_ptr<TerritoryRegionRecord>& record) {
    return record ? std::to_string(record->TeamAvatar) : std::string();
}

} // namespace

void MapMgr::EnterMap() {
    if (!Exist())
        WorldMapBuilder::LoadWorldMap();
    // Loading may leave no map behind, and Inst() below needs one, so the check is repeated and
    // the page stays as it was.
    if (!Exist())
        return;
    WorldMapBuilder::SetShown(true);
    MapMgr::Inst()->CreateRegionUI();
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->RefreshOutline(true, -1);
    ZarnGUI::PageMgr::ShowBasePage("TerritoryMapPage");
}

void MapMgr::ExitMap() {
    WorldMapBuilder::SetShown(false);
    // Back to the squadron's territory page when the map was reached from the squadron hub.
    if (ZarnGUI::PageMgr::GetExistedPage("SocialPage") != nullptr) {
        ZarnGUI::PageMgr::ShowBasePage("TerritoryPage");
        return;
    }
    ZarnGUI::PageMgr::ShowBasePage("MainPage");
}

// The order matters: the mount points need mapData, and CenterCountry at the end needs both the
// marker points and the filled CtryParent, because it finishes by switching those children on.
void MapMgr::Construct() {
    if (auto* holder = GetGameObject().GetComponent<MapDataHolder>())
        mapData = holder->data;
    ReadMountPointsData();
    // A snapshot of the direct children at this moment. SetChildVisible walks this list, so an
    // object put under the map later is not switched with the rest unless it is added here too.
    CtryParent.clear();
    engine::Transform& map = GetGameObject().GetTransform();
    for (std::size_t i = 0; i < map.ChildCount(); ++i)
        CtryParent.push_back(&map.GetChild(i).GetGameObject());
    regionObjDic.clear();
    for (CountryObj* country : GetGameObject().GetComponentsInChildren<CountryObj>(true)) {
        const std::string& name = country->GetGameObject().GetName();
        // The id is the number after the first underscore: a name ending in "_2303" is stored
        // under 2303. Names without an underscore are skipped, text that is no number gives 0, and
        // of two objects with the same id the later one stays.
        const std::size_t split = name.find('_');
        if (split != std::string::npos)
            regionObjDic[std::atoi(name.c_str() + split + 1)] = country;
    }
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->InitOutLine();
    const std::int32_t home = mapData && mapData->name == "WorldMapOld" ? kHomeOld : kHomeNew;
    CenterCountry(home, MapMgrInteraction::kCriticalLev);
    if (auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>())
        renderer->sortingOrder = 0;
    Messenger<std::int32_t>::AddListener("MSG_ClickTerritory", {this, &MapMgr::OnTapTerritory});
}

void MapMgr::Release() {
    OnDismiss();
    // Must name the same object and method as the AddListener call in Construct, so the two have
    // to change together.
    Messenger<std::int32_t>::RemoveListener("MSG_ClickTerritory", {this, &MapMgr::OnTapTerritory});
}

void MapMgr::ReadMountPointsData() {
    // Cleared before the data check, so a map without data ends with no mount points rather than
    // those of an earlier read.
    mountPoints.clear();
    if (!mapData)
        return;
    // Groups the flat list by region. The first point of a region creates its entry and later ones
    // join it: three points of region 2303 give one entry holding three.
    for (const Meridane::MPData& point : mapData->atkMountPoint.mpDatas)
        mountPoints.try_emplace(point.regionId, point.regionId).first->second.Add(point);
    // Has to follow the loop above, which fills the points handed over here.
    arrows.mountPoints = mountPoints;
    arrows.atkArrowSprite = {Loader::SpriteLoader("Attack_Arrow_Blue"), Loader::SpriteLoader("Attack_Arrow_Red")};
    arrows.airBornSprite = {Loader::SpriteLoader("Attack_Airborne_Blue"), Loader::SpriteLoader("Attack_Airborne_Red")};
    arrows.widthScale = WidthScale();
    arrows.heightScale = HeightScale();
    for (std::size_t i = 0; i < 3; ++i) {
        // War area labels sit 2 units lower than their stored point, so (3, 5) becomes (3, 3); the
        // outer area labels are taken unchanged.
        warAreaMp[i] = {mapData->atkMountPoint.warAreaMp[i].x, mapData->atkMountPoint.warAreaMp[i].y - 2.0f};
        peripheryAreaMp[i] = mapData->atkMountPoint.peripheryAreaMp[i];
    }
}

// Looked up on first use and then kept. A failed lookup is not remembered, so the next call tries
// again; callers have to test for null.
MapMgrInteraction* MapMgr::Interaction() {
    if (_interaction == nullptr)
        _interaction = GetGameObject().GetComponent<MapMgrInteraction>();
    return _interaction;
}

// Without an interaction component the map counts as zoomed in, so OnBringIn then shows the region
// content.
bool MapMgr::IsOverView() {
    return Interaction() != nullptr && Interaction()->IsOverView();
}

bool MapMgr::InMapScene() {
    MapMgrInteraction* interaction = Interaction();
    return interaction != nullptr && interaction->mainCamera() != nullptr && interaction->mainCamera()->IsEnabled();
}

float MapMgr::WidthScale() const {
    return GetGameObject().GetTransform().GetLocalScale().x;
}

float MapMgr::HeightScale() const {
    return GetGameObject().GetTransform().GetLocalScale().y;
}

// Checks the arrows at once and then sets the time of the next check, so the page does not open
// with stale arrows for the first interval.
void MapMgr::OnBringIn() {
    SetChildVisible(!IsOverView());
    GuideArrowControl();
    _guideRepeating = true;
    _nextGuideCheck = engine::Time::GameTime() + kGuideInterval;
}

void MapMgr::OnDismiss() {
    // The list itself is kept. The next tap turns the same glows off once more before lighting its
    // own region.
    DrawGlow(glowAniList, false);
    _guideRepeating = false;
}

void MapMgr::RefreshTerritoryTeam() {
    const auto profile = ProfileMgr::Get<TerritoryProfile>();
    // The region of the player's last territory battle keeps showing its flag until the map has
    // played its change of owner.
    const std::int32_t lastBattle = SGData::GetInt("Mark_TerritoryMark", 0, SGData::DataScope::Game);
    for (const auto& [id, country] : regionObjDic) {
        const auto record = profile->GetTerritoryRegionRecord(id);
        // A region without a record gets index 0, which takes its colour off, so regions that lost
        // their record do not keep an old tint.
        DrawOverlay(id, record ? record->ColorId : 0);
    }
    // Read once before the loop, so every marker is judged against the same moment.
    const double now = TimeManager::InstAC()->ServerTimestamp();
    for (const auto& [id, marker] : territoryUIDic) {
        const auto record = profile->GetTerritoryRegionRecord(id);
        // Stays empty for a missing record, and for owner 0 unless the region is the marked one.
        // With the mark at 2303, region 2303 keeps its avatar even at owner 0, while another
        // unowned region shows none.
        std::string flag;
        if (record && (record->owner != 0 || id == lastBattle))
            flag = std::to_string(record->TeamAvatar);
        // The battle is under way once its time has come while it is arranged or fought.
        const bool fighting =
            record && record->bTime < now &&
            (record->btState == TerritoryBtState::Arranged || record->btState == TerritoryBtState::Fighting);
        marker->InitRegionInfo(flag, fighting);
    }
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->RefreshOutline(true, -1);
}

void MapMgr::RefreshTerritoryWar() {
    SetGuideArrowVisible(true);
    InitATK(TerritoryUtils::TerritoryWarPath(), TerritoryUtils::GetPlayerTeamAttackTerritoryWarList());
}

// Tries the remembered object, then a child named "UIParent", and creates one last. Whatever is
// found is remembered, so later calls return the same parent.
engine::GameObject& MapMgr::MPUIParent() {
    if (engine::GameObject* parent = _MPUIParent.Get())
        return *parent;
    // The map's own, among the region content hidden in the overview, when it has one.
    if (engine::Transform* own = GetGameObject().GetTransform().Find("UIParent")) {
        _MPUIParent = &own->GetGameObject();
        return own->GetGameObject();
    }
    engine::GameObject& parent = engine::GameObject::Create("UIParent", &GetGameObject().GetTransform());
    parent.SetLayer(GetGameObject().GetLayer());
    // In front of the map but behind the arrow parent, which MPATKParent places at -1.02 on the
    // same axis.
    parent.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    _MPUIParent = &parent;
    return parent;
}

void MapMgr::CreateRegionUI() {
    if (territoryUIBuilt || !mapData)
        return;
    // Set after the data check, so a call made before the data is there does not block a later
    // one.
    territoryUIBuilt = true;
    const std::map<std::int32_t, std::int32_t> levels =
        CfgDataCollection::Get<TerritoryCfgData>()->GetAllTerritoryLev();
    engine::GameObject& parent = MPUIParent();
    for (const Meridane::MPData& point : mapData->countryMountPoint.mpDatas) {
        engine::GameObject& marker =
            engine::GameObject::Create("Ctry" + std::to_string(point.regionId), &parent.GetTransform());
        marker.SetLayer(parent.GetLayer());
        const auto level = levels.find(point.regionId);
        auto& ui = marker.AddComponent<MapMountPointUI>();
        ui.InitRegionUI(point.regionId, level == levels.end() ? 0 : level->second, point);
        // If the asset lists a region twice, both markers are created but the later one takes the
        // entry, and refreshes then reach that one alone.
        territoryUIDic[point.regionId] = &ui;
    }
    // Forced, because fresh markers have no scale applied yet: curRate starts at 0, and a rate
    // below 0.1, or the overview, would otherwise skip them.
    SetUIChildScale(true);
}

void MapMgr::FitRegionNames(float minPixels, const std::vector<engine::Rect>& covered) {
    engine::Camera* camera = Interaction() != nullptr ? Interaction()->mainCamera() : nullptr;
    if (camera == nullptr)
        return;
    for (const auto& [id, marker] : territoryUIDic) {
        engine::WorldText* name = marker->ctryName;
        if (name == nullptr)
            continue;
        const engine::Transform& at = marker->GetGameObject().GetTransform();
        const engine::Vector3 foot = at.GetPosition();
        const engine::Vector3 near = camera->WorldToScreenPoint(foot);
        // Projects a point one em above the marker's foot; the vertical distance between the two
        // screen points is the em's height in pixels at the present zoom.
        const engine::Vector3 up =
            camera->WorldToScreenPoint(foot + at.TransformVector({0.0f, marker->NameEm(), 0.0f}));
        const float em = std::abs(up.y - near.y);
        // Skips markers that are not in front of the camera, and an em of zero height, which is a
        // divisor below.
        if (near.z <= 0.0f || em <= 0.0f)
            continue;
        // The smallest names are held at the least size; a capital's larger one keeps its lead.
        constexpr float kSmallestFont = 30.0f;
        // With minPixels 20 and an em of 10 pixels, a name of font size 30 gets scale 2 and one of
        // size 45 gets scale 3.
        marker->SetNameScale(minPixels * static_cast<float>(name->fontSize) / kSmallestFont / em);
        const float tall = em * marker->NameScale();
        // Read after the new scale is set, as the box has to cover the name at the size it will be
        // drawn.
        const engine::BoundingSphere bounds = name->WorldBounds();
        const engine::Vector3 side = camera->WorldToScreenPoint(bounds.position + engine::Vector3{bounds.radius, 0, 0});
        const engine::Vector3 middle = camera->WorldToScreenPoint(bounds.position);
        // Half the width in pixels, from the bounding sphere's radius, but at least half the
        // height. A radius of 40 pixels with a height of 20 gives a box 80 wide and 20 tall.
        const float half = std::max(std::abs(side.x - middle.x), tall * 0.5f);
        const engine::Rect box =
            engine::Rect::MinMaxRect(middle.x - half, middle.y - tall * 0.5f, middle.x + half, middle.y + tall * 0.5f);
        // A name the window's edge would cut is left out as well.
        const bool cut = box.XMin() < 0.0f || box.YMin() < 0.0f ||
                         box.XMax() > static_cast<float>(engine::Screen::width) ||
                         box.YMax() > static_cast<float>(engine::Screen::height);
        // The comparisons are strict, so rectangles that merely touch do not hide a name: a box
        // ending at x 180 stays visible beside a panel starting at 180.
        const bool hidden =
            cut || std::any_of(covered.begin(), covered.end(), [&box](const engine::Rect& r) {
                return box.XMin() < r.XMax() && r.XMin() < box.XMax() && box.YMin() < r.YMax() && r.YMin() < box.YMax();
            });
        // Also switches a name back on once it is clear again, so the call can be repeated after
        // the camera or the panels move.
        name->SetEnabled(!hidden);
    }
}

void MapMgr::SetUIChildScale(bool force) {
    if (Interaction() == nullptr || (IsOverView() && !force))
        return;
    const float rate = Interaction()->GetMapUIScaleRate();
    // Compares with the rate last applied, not the last one seen, so slow zooming still adds up:
    // after 0.50, a rate of 0.56 is skipped and 0.61 is applied.
    if (std::abs(rate - curRate) < 0.1f && !force)
        return;
    curRate = rate;
    // Blends from 1 at rate 0 to tgtScale at rate 1; with tgtScale 1.5, a rate of 0.4 gives 1.2.
    // The team avatars are handed the plain rate instead.
    const float s = 1.0f + (tgtScale - 1.0f) * rate;
    MapMountPointUI::TeamAvatarScaleSet(rate);
    for (const auto& [id, marker] : territoryUIDic)
        marker->SetMountPointUiScale({s, s, s});
}

engine::GameObject& MapMgr::MPATKParent() {
    if (engine::GameObject* parent = _ATKParent.Get())
        return *parent;
    engine::GameObject& parent = engine::GameObject::Create("ATKParent", &GetGameObject().GetTransform());
    parent.SetLayer(GetGameObject().GetLayer());
    parent.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.02f});
    _ATKParent = &parent;
    return parent;
}

void MapMgr::InitATK(const std::map<std::int32_t, std::int32_t>& path, const std::vector<std::int32_t>& own) {
    arrows.InitATK(MPATKParent().GetTransform(), path, own);
    // The arrows exist only after the layout call above, so the map's layer is given to them here;
    // entries whose object is gone are passed over.
    for (const auto& [key, object] : arrows.fightGoDic) {
        if (engine::GameObject* arrow = object.Get())
            arrow->SetLayer(GetGameObject().GetLayer());
    }
}

void MapMgr::DrawOverlay(std::int32_t regionId, std::int32_t colorIndex) {
    CountryObj* country = GetMapCountryObj(regionId);
    if (country == nullptr)
        return;
    // Done before the test for 0, so a region losing its colour also falls back to sorting order
    // 0.
    if (country->MeshRenderer != nullptr)
        country->MeshRenderer->sortingOrder = colorIndex;
    if (colorIndex == 0) {
        country->DisableOverlay();
        return;
    }
    // An index the table lacks also leaves OverlayColor as it was; the overlay is still switched
    // on below.
    if (const std::optional<std::string> text =
            CfgDataCollection::Get<TerritoryCfgData>()->GetTerritoryCLR(colorIndex)) {
        // A text that does not parse keeps the previous colour.
        if (const std::optional<engine::Color32> colour = engine::HtmlColor::Parse(*text))
            country->OverlayColor = colour->ToColor();
    }
    country->EnableOverlay();
}

std::optional<engine::Vector2> MapMgr::MarkerPoint(std::int32_t regionId) const {
    if (!mapData)
        return std::nullopt;
    // The first point listed for the region wins.
    for (const Meridane::MPData& point : mapData->countryMountPoint.mpDatas) {
        if (point.regionId == regionId)
            return point.engine2DLocation;
    }
    return std::nullopt;
}

void MapMgr::CenterCountry(std::int32_t regionId, std::int32_t level) {
    const std::optional<engine::Vector2> at = MarkerPoint(regionId);
    if (!at || Interaction() == nullptr)
        return;
    // Passes a point in the map's local plane, whereas CenterCountryAni converts the same point to
    // world space for the camera. The offset shifts the target up slightly: y 1.0 becomes 1.022.
    Interaction()->CenterMapPosition({at->x, at->y + centerOffsetY}, level);
    SetChildVisible(true);
}

void MapMgr::CenterCountryAni(std::int32_t regionId, std::function<void()> callback) {
    const std::optional<engine::Vector2> at = MarkerPoint(regionId);
    // On this early return the callback is dropped without being called, so a caller must not
    // count on it for a region without a marker point.
    if (!at || Interaction() == nullptr)
        return;
    const engine::Vector3 world = GetGameObject().GetTransform().TransformPoint({at->x, at->y + centerOffsetY, 0.0f});
    Interaction()->CameraTweenMove(world, 0, true, std::move(callback));
}

void MapMgr::GuideArrowControl() {
    SetGuideArrowVisible(false);
}

// A chain of refusals: the region must be attackable, its area open, its own bidding period
// running, the player's squadron neither leading nor withdrawn this week, and the price below its
// cap.
bool MapMgr::GuideArrowShows(std::int32_t regionId, const std::vector<std::int32_t>& attackable,
                             const std::array<bool, 3>& open, double now) const {
    if (std::find(attackable.begin(), attackable.end(), regionId) == attackable.end())
        return false;
    const auto tables = CfgDataCollection::Get<TerritoryCfgData>();
    const auto item = tables->GetTerritoryCfgItem(regionId);
    // The range test has to come before the lookup: tags 1 to 3 map to slots 0 to 2 of `open`, and
    // a tag of 0 would index outside the array.
    if (!item || item->tag < 1 || item->tag > 3 || !open[static_cast<std::size_t>(item->tag - 1)])
        return false;
    const auto record = ProfileMgr::Get<TerritoryProfile>()->GetTerritoryRegionRecord(regionId);
    double seconds = 0.0;
    if (!record || !tables->IsTerritoryInBidPeriod(record.get(), item->tag, now, seconds))
        return false;
    const std::int32_t team = UserProfile::Inst().TeamId();
    const std::int32_t week = TerritoryProfile::GetThisWeekBidSeq();
    if (record->GetCurrentBidder(week) == team || record->IsAbandonByTeam(team, week))
        return false;
    const BidPriceCfgItem* price = tables->GetBidPriceCfgItem(item->level);
    // A price that has reached the cap leaves no room to bid: with a cap of 500, 499 still shows
    // the arrow and 500 does not. A level without a price entry shows none.
    if (price == nullptr || record->GetCurrentBidPrice(week) >= price->maxPrice)
        return false;
    // An elite squadron declares on no outer region.
    return !item->isPeriphery || !ProfileMgr::Get<TeamProfile>()->IsEliteTeam();
}

void MapMgr::SetGuideArrowVisible(bool) {
    // Leaves the arrows as they are while the map camera is missing or off; nothing is hidden
    // here.
    if (!InMapScene())
        return;
    const double now = TimeManager::InstAC()->ServerTimestamp();
    const auto tables = CfgDataCollection::Get<TerritoryCfgData>();
    std::array<bool, 3> open{};
    bool anyOpen = false;
    for (std::int32_t area = 1; area <= 3; ++area) {
        double seconds = 0.0;
        open[static_cast<std::size_t>(area - 1)] = tables->IsAreaInBidPeriod(area, now, seconds);
        anyOpen = anyOpen || open[static_cast<std::size_t>(area - 1)];
    }
    const UserProfile& user = UserProfile::Inst();
    // Team 0 stands for no squadron; it keeps the attackable list empty and makes `invited` false.
    const std::int32_t team = user.InTeam() ? user.TeamId() : 0;
    const auto profile = ProfileMgr::Get<TerritoryProfile>();
    const auto teams = ProfileMgr::Get<TeamProfile>();
    const std::vector<std::int32_t> attackable =
        team != 0 ? profile->GetCanAttackTerritoryList(team) : std::vector<std::int32_t>{};
    // Only an officer of a squadron under its limit, with somewhere to declare, is invited.
    const bool invited = team != 0 && !profile->OverflowTerritoryLimit(team, teams->TeamPoint) &&
                         teams->GetTeamTitle(user.id()) > kOfficerTitle && !attackable.empty() && anyOpen;
    // Visits each marker even when nobody is invited, since that is how arrows shown earlier are
    // taken down.
    for (const auto& [id, marker] : territoryUIDic)
        marker->SetGuideArrowVisible(invited && GuideArrowShows(id, attackable, open, now));
}

// Gives 1 for a won attack, 2 for a lost attack, 3 for a won defence and 4 for a lost defence. A
// result below 1 counts as lost, so the default 0 does too.
std::int32_t MapMgr::TransferStatus(std::int32_t result, std::int32_t camp) {
    return 1 + (result < 1 ? 1 : 0) + (camp == kDefendingCamp ? 2 : 0);
}

void MapMgr::PlayTransferTerritoryAni(std::int32_t regionId) {
    const auto marker = territoryUIDic.find(regionId);
    if (marker == territoryUIDic.end())
        return;
    constexpr auto kScope = SGData::DataScope::Game;
    const std::int32_t battleRegion = SGData::PopInt("Mark_TerritoryMark", 0, kScope);
    const std::int32_t result = SGData::PopInt("#isWin", 0, kScope);
    const std::int32_t camp = SGData::PopInt("#playerCamp", 0, kScope);
    // These two are removed without being read, so they do not linger in the game scope after the
    // battle has been played.
    SGData::Pop("#owner", kScope);
    SGData::Pop("#bidder", kScope);
    const std::int32_t status = TransferStatus(result, camp);
    const auto profile = ProfileMgr::Get<TerritoryProfile>();
    // Status 4 is a lost defence, so the flag being replaced is the player's own squadron's.
    // Otherwise the avatar in the marked battle region's record is used.
    const std::string previous = status == 4 ? ProfileMgr::Get<TeamProfile>()->TeamAvatar
                                             : AvatarText(profile->GetTerritoryRegionRecord(battleRegion));
    // The marker is set to the present flag first, and the status is then played on top with the
    // previous one.
    marker->second->InitRegionInfo(AvatarText(profile->GetTerritoryRegionRecord(regionId)), false);
    marker->second->PlayTerritoryStatus(status, previous);
}

void MapMgr::PlayOwnerChangeEffect(std::int32_t regionId, std::int32_t status, const std::string& previous) {
    if (const auto marker = territoryUIDic.find(regionId); marker != territoryUIDic.end())
        marker->second->PlayTerritoryStatus(status, previous);
}

void MapMgr::PlayFighting(std::int32_t regionId) {
    if (const auto marker = territoryUIDic.find(regionId); marker != territoryUIDic.end())
        marker->second->PlayFighting(true);
}

void MapMgr::OnFrame() {
    if (_guideRepeating && engine::Time::GameTime() >= _nextGuideCheck) {
        // Counted from now rather than from the missed time, so a long frame causes one check, not
        // several: due at 10 and reached at 15, the next is due at 17.
        _nextGuideCheck = engine::Time::GameTime() + kGuideInterval;
        GuideArrowControl();
    }
    // While the fingers pinch, the content follows the zoom at once.
    MapMgrInteraction* interaction = Interaction();
    if (interaction != nullptr && interaction->InPinch && interaction->mainCamera() != nullptr &&
        interaction->mainCamera()->IsEnabled())
        UpdateChildVisible();
}

void MapMgr::OnTerritoryLODChange(std::int32_t level) {
    UpdateChildVisible();
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->RefreshOutline(false, level);
}

// Returns (0, 0) when there is no camera, which a caller cannot tell from a real screen position.
// The depth of the projected point is dropped.
engine::Vector2 MapMgr::ScreenOfLocal(engine::Vector2 local) {
    MapMgrInteraction* interaction = Interaction();
    if (interaction == nullptr || interaction->mainCamera() == nullptr)
        return {};
    const engine::Vector3 world = GetGameObject().GetTransform().TransformPoint({local.x, local.y, 0.0f});
    const engine::Vector3 screen = interaction->mainCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

engine::Vector2 MapMgr::GetWarAreaMPScreenPos(std::int32_t index) {
    // at() throws std::out_of_range for an index outside 0 to 2; a negative one becomes a huge
    // unsigned number and throws as well.
    return ScreenOfLocal(warAreaMp.at(static_cast<std::size_t>(index)));
}

engine::Vector2 MapMgr::GetPeripheryAreMPScreenPos(std::int32_t index) {
    return ScreenOfLocal(peripheryAreaMp.at(static_cast<std::size_t>(index)));
}

CountryObj* MapMgr::GetMapCountryObj(std::int32_t regionId) const {
    const auto found = regionObjDic.find(regionId);
    return found == regionObjDic.end() ? nullptr : found->second;
}

void MapMgr::DrawGlow(const std::vector<std::int32_t>& regions, bool on) {
    for (const std::int32_t id : regions)
        DrawGlow(id, on);
}

void MapMgr::DrawGlow(std::int32_t regionId, bool on) {
    CountryObj* country = GetMapCountryObj(regionId);
    if (country == nullptr)
        return;
    if (on) {
        // Set on each switch-on, so a changed glowColor shows from the next glow on.
        country->GlowColor = glowColor;
        country->EnableGlow();
    } else {
        country->DisableGlow();
    }
}

void MapMgr::OnTapTerritory(std::int32_t regionId) {
    std::vector<std::int32_t> next{regionId};
    // The old glow goes off before the new one comes on. In the reverse order, tapping the lit
    // region again would leave it dark.
    DrawGlow(glowAniList, false);
    DrawGlow(regionId, true);
    glowAniList = std::move(next);
}

void MapMgr::ResetTerritoryGlow() {
    // Works from the interaction's selection, not from glowAniList, which stays untouched.
    if (Interaction() != nullptr)
        DrawGlow(Interaction()->SelectedTerritory, false);
}

void MapMgr::SetChildVisible(bool visible) {
    // The "BorderLin" child runs opposite to the rest: it shows in the overview, while the region
    // content is hidden.
    for (engine::GameObject* child : CtryParent)
        child->SetActive(child->GetName() == "BorderLin" ? !visible : visible);
    TerritoryUIVisible = visible;
}

void MapMgr::UpdateChildVisible() {
    // Waits while the camera is being moved by a tween, so content does not flip on the way; a
    // later call catches up.
    if (Interaction() == nullptr || Interaction()->CameraTweenning())
        return;
    SetUIChildScale(false);
    const bool over = IsOverView();
    // Equal values mean the display is out of step: content shown in the overview, or hidden while
    // zoomed in. Testing this first avoids switching every child on each pinch frame.
    if (TerritoryUIVisible == over) {
        SetChildVisible(!over);
        if (!TerritoryUIVisible)
            ResetTerritoryGlow();
    }
}

} // namespace Zarn
