#include "game/world/territory/map/map_mgr.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/html_color.h"
#include "game/core/base/messenger.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/territory/map/country_obj.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/map/outline_mgr.h"
#include "game/world/territory/map/world_map_builder.h"

#include <cstdlib>

namespace Zarn {

namespace {

constexpr std::int32_t kHomeNew = 2303;
constexpr std::int32_t kHomeOld = 2001;

} // namespace

void MapMgr::EnterMap() {
    if (!Exist())
        WorldMapBuilder::LoadWorldMap();
    if (!Exist())
        return;
    WorldMapBuilder::SetShown(true);
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->RefreshOutline(true, -1);
    ZarnGUI::PageMgr::ShowBasePage("TerritoryMapPage");
}

void MapMgr::ExitMap() {
    WorldMapBuilder::SetShown(false);
    // PENDING(territory): the base page "TerritoryPage" when the page history holds "SocialPage"
    ZarnGUI::PageMgr::ShowBasePage("MainPage");
}

void MapMgr::Construct() {
    if (auto* holder = GetGameObject().GetComponent<MapDataHolder>())
        mapData = holder->data;
    ReadMountPointsData();
    CtryParent.clear();
    engine::Transform& map = GetGameObject().GetTransform();
    for (std::size_t i = 0; i < map.ChildCount(); ++i)
        CtryParent.push_back(&map.GetChild(i).GetGameObject());
    regionObjDic.clear();
    for (CountryObj* country : GetGameObject().GetComponentsInChildren<CountryObj>(true)) {
        const std::string& name = country->GetGameObject().GetName();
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
    Messenger<std::int32_t>::RemoveListener("MSG_ClickTerritory", {this, &MapMgr::OnTapTerritory});
}

void MapMgr::ReadMountPointsData() {
    mountPoints.clear();
    if (!mapData)
        return;
    for (const Meridane::MPData& point : mapData->atkMountPoint.mpDatas)
        mountPoints.try_emplace(point.regionId, point.regionId).first->second.Add(point);
    arrows.mountPoints = mountPoints;
    arrows.widthScale = WidthScale();
    arrows.heightScale = HeightScale();
    for (std::size_t i = 0; i < 3; ++i) {
        warAreaMp[i] = {mapData->atkMountPoint.warAreaMp[i].x, mapData->atkMountPoint.warAreaMp[i].y - 2.0f};
        peripheryAreaMp[i] = mapData->atkMountPoint.peripheryAreaMp[i];
    }
}

MapMgrInteraction* MapMgr::Interaction() {
    if (_interaction == nullptr)
        _interaction = GetGameObject().GetComponent<MapMgrInteraction>();
    return _interaction;
}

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

void MapMgr::OnBringIn() {
    SetChildVisible(!IsOverView());
}

void MapMgr::OnDismiss() {
    DrawGlow(glowAniList, false);
}

void MapMgr::RefreshTerritoryTeam() {
    // PENDING(territory): owner flags, fighting effects and colour indices from TerritoryProfile's region records
    for (const auto& [id, country] : regionObjDic)
        DrawOverlay(id, 0);
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->RefreshOutline(true, -1);
}

void MapMgr::RefreshTerritoryWar() {
    // PENDING(territory): the guide arrows, and InitATK with TerritoryUtils.TerritoryWarPath and
    // GetPlayerTeamAttackTerritoryWarList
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
    for (const auto& [key, object] : arrows.fightGoDic) {
        if (engine::GameObject* arrow = object.Get())
            arrow->SetLayer(GetGameObject().GetLayer());
    }
}

void MapMgr::DrawOverlay(std::int32_t regionId, std::int32_t colorIndex) {
    CountryObj* country = GetMapCountryObj(regionId);
    if (country == nullptr)
        return;
    if (country->MeshRenderer != nullptr)
        country->MeshRenderer->sortingOrder = colorIndex;
    if (colorIndex == 0) {
        country->DisableOverlay();
        return;
    }
    // PENDING(territory): the colour text from TerritoryCfgData.GetTerritoryCLR(colorIndex)
    country->EnableOverlay();
}

void MapMgr::CenterCountry(std::int32_t regionId, std::int32_t level) {
    if (!mapData || Interaction() == nullptr)
        return;
    const auto found = mapData->regions.find(regionId);
    if (found == mapData->regions.end())
        return;
    Interaction()->CenterMapPosition({found->second.centre.x, found->second.centre.y + centerOffsetY}, level);
}

void MapMgr::CenterCountryAni(std::int32_t regionId, std::function<void()> callback) {
    if (!mapData || Interaction() == nullptr)
        return;
    const auto found = mapData->regions.find(regionId);
    if (found == mapData->regions.end())
        return;
    const engine::Vector3 world = GetGameObject().GetTransform().TransformPoint(
        {found->second.centre.x, found->second.centre.y + centerOffsetY, 0.0f});
    Interaction()->CameraTweenMove(world, MapMgrInteraction::kCriticalLev - 1, true, std::move(callback));
}

void MapMgr::OnTerritoryLODChange(std::int32_t level) {
    UpdateChildVisible();
    if (OutlineMgr::Exist())
        OutlineMgr::Inst()->RefreshOutline(false, level);
}

engine::Vector2 MapMgr::ScreenOfLocal(engine::Vector2 local) {
    MapMgrInteraction* interaction = Interaction();
    if (interaction == nullptr || interaction->mainCamera() == nullptr)
        return {};
    const engine::Vector3 world = GetGameObject().GetTransform().TransformPoint({local.x, local.y, 0.0f});
    const engine::Vector3 screen = interaction->mainCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

engine::Vector2 MapMgr::GetWarAreaMPScreenPos(std::int32_t index) {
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
        country->GlowColor = glowColor;
        country->EnableGlow();
    } else {
        country->DisableGlow();
    }
}

void MapMgr::OnTapTerritory(std::int32_t regionId) {
    std::vector<std::int32_t> next{regionId};
    DrawGlow(glowAniList, false);
    DrawGlow(regionId, true);
    glowAniList = std::move(next);
}

void MapMgr::ResetTerritoryGlow() {
    if (Interaction() != nullptr)
        DrawGlow(Interaction()->SelectedTerritory, false);
}

void MapMgr::SetChildVisible(bool visible) {
    for (engine::GameObject* child : CtryParent)
        child->SetActive(child->GetName() == "BorderLin" ? !visible : visible);
    TerritoryUIVisible = visible;
}

void MapMgr::UpdateChildVisible() {
    if (Interaction() == nullptr || Interaction()->CameraTweenning())
        return;
    const bool over = IsOverView();
    if (TerritoryUIVisible == over) {
        SetChildVisible(!over);
        if (!TerritoryUIVisible)
            ResetTerritoryGlow();
    }
}

} // namespace Zarn
