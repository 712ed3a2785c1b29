#include "game/world/map/views/view_map_building_resource.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/anim/view_collection_res_anim_mgr.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/map_building_profile.h"
#include "game/world/map/map_resource_produce_mgr.h"
#include "game/world/map/views/map_templates.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr const char* kProduce = "ProduceResource";
const engine::Color kGreen{0.5f, 1.0f, 0.0f, 1.0f};

} // namespace

double ViewMapBuilding_Resource::ServerNow() {
    if (TimeManager::Exist())
        return TimeManager::Inst()->ServerTimestamp();
    return std::floor(engine::DateTime::UtcNow().ToUnixSeconds());
}

const std::string& ViewMapBuilding_Resource::ResourceType() const {
    static const std::string none;
    return buildingData ? buildingData->ResourceType : none;
}

bool ViewMapBuilding_Resource::NeedPlay() const {
    return buildingData && SGData::GetString("DefeateBoss", {}, SGData::DataScope::Game) == buildingData->PosId;
}

std::int32_t ViewMapBuilding_Resource::GetAccelerateId(const std::string& resourceId) {
    // Only gold production has an acceleration window today.
    return ResHelper::UnifyResId(resourceId) == "gold" ? ProgressAccProfile::kGoldAcc : 0;
}

std::int32_t ViewMapBuilding_Resource::PromptThreshold(const std::string& resourceId) {
    auto app = CfgDataCollection::GetAppCfgData();
    if (!app)
        return 1;
    if (resourceId == "gold")
        return app->PromptCollectGoldVal();
    if (resourceId == "T1")
        return app->PromptCollectChipVal();
    return app->PromptCollectOtherVal();
}

std::int32_t ViewMapBuilding_Resource::GetRealtimeCapacity(const Map_ResourcesProduceData& row,
                                                           const std::string& resourceId) {
    auto acc = ProfileMgr::Get<ProgressAccProfile>();
    const bool accelerated = acc && acc->IsAccelerating(GetAccelerateId(resourceId), ServerNow());
    return accelerated ? row.vcapacity : row.capacity;
}

std::int32_t ViewMapBuilding_Resource::CalcBuildingProduceAmount(const MapBuilding_Boss& record,
                                                                 const Map_ResourcesProduceData& row, double now,
                                                                 std::int32_t& secondsPerUnit) {
    secondsPerUnit = row.interval;
    auto acc = ProfileMgr::Get<ProgressAccProfile>();
    if (acc)
        return acc->CalcProduceAmount(GetAccelerateId(record.ResourceType), record.LastCollectTime, now, row.interval,
                                      row.amount, secondsPerUnit);
    if (row.interval <= 0 || now <= record.LastCollectTime)
        return 0;
    return static_cast<std::int32_t>(std::floor((now - record.LastCollectTime) / row.interval)) * row.amount;
}

double ViewMapBuilding_Resource::NextCollectTime(double last, double now, std::int32_t amount, std::int32_t capacity,
                                                 std::int32_t secondsPerUnit) {
    if (amount < capacity)
        return std::min(now, last + static_cast<double>(amount) * secondsPerUnit);
    return now;
}

std::int32_t ViewMapBuilding_Resource::GetCurrentResourceAmountDetail(std::int32_t& secondsPerUnit) const {
    secondsPerUnit = 0;
    if (!buildingData || resProduceData == nullptr)
        return 0;
    return CalcBuildingProduceAmount(*buildingData, *resProduceData, ServerNow(), secondsPerUnit);
}

std::int32_t ViewMapBuilding_Resource::GetCurrentResourceAmount() const {
    std::int32_t seconds = 0;
    return GetCurrentResourceAmountDetail(seconds);
}

bool ViewMapBuilding_Resource::IsResourceDialogActive() {
    return ZarnGUI::PageMgr::IsPageActive("MapDialog_Resource");
}

void ViewMapBuilding_Resource::OnEnabled() {
    // The templates keep the building's picture at one place; a field naming it would be taken
    // for a sprite's name.
    if (!buildingSprite) {
        if (engine::Transform* image = GetTransform().Find("TapTweenLayer/Building"))
            buildingSprite = image->GetGameObject().GetComponent<engine::Graphic>();
    }
    if (!NeedPlay())
        RefreshAccelerating();
    InvokeRepeating(kProduce, 2.0f, 1.0f, [this] { ProduceResource(); });
}

void ViewMapBuilding_Resource::OnDisabled() {
    CancelInvoke(kProduce);
    StopAppearTween();
}

void ViewMapBuilding_Resource::SetBuildingData(std::shared_ptr<MapBuilding_Boss> record) {
    buildingData = std::move(record);
    if (!buildingData)
        return;
    auto table = CfgDataCollection::GetTextCfg<MapResourceProduceMgr>();
    resProduceData = table ? table->GetResourcesProduceData(buildingData->MatchLevel) : nullptr;
    _privateIconProperty.SetValue(UIDataUtils::GetCostSprite(buildingData->ResourceType, true));
    _privateNameProperty.SetValue(LocalizeUtils::GetResourceBaseName(buildingData->PosId));
    if (GetGameObject().IsActiveInHierarchy()) {
        StopRoutine(_appear);
        _appear = StartRoutine(PlayAppearTween());
    }
    ProduceResource();
}

void ViewMapBuilding_Resource::RefreshAccelerating() {
    auto acc = ProfileMgr::Get<ProgressAccProfile>();
    _privateIsAcceleratingProperty.SetValue(resProduceData != nullptr && acc &&
                                            acc->IsAccelerating(GetAccelerateId(ResourceType()), ServerNow()));
}

void ViewMapBuilding_Resource::ProduceResource() {
    if (resProduceData == nullptr)
        return;
    resourceAmount = std::min(GetCurrentResourceAmount(), GetRealtimeCapacity(*resProduceData, ResourceType()));
    _privateResourceAmountProperty.SetValue(resourceAmount);
    _privateIsShowPromptProperty.SetValue(_privateIsNameVisibleProperty.Value &&
                                          resourceAmount >= PromptThreshold(ResourceType()));
}

void ViewMapBuilding_Resource::OnTapBuilding() {
    if (ViewMapController::Exist() && ViewMapController::Inst()->IsBlockBuildingTap())
        return;
    if (!_privateIsShowPromptProperty.Value) {
        UnitsAudioHelper::PlayeUIClip("ClickBuilding");
        auto param = ZarnGUI::PageParam::Hash("building", engine::ToValue(this));
        ZarnGUI::BubbleManager::Inst()->Show("MapDialog_Resource", ZarnGUI::BubbleDirection::Auto, param.get());
        return;
    }
    if (resourceAmount > 0)
        CollectResource();
}

void ViewMapBuilding_Resource::CollectResource() {
    if (!buildingData || resProduceData == nullptr)
        return;
    std::int32_t secondsPerUnit = 0;
    std::int32_t amount = GetCurrentResourceAmountDetail(secondsPerUnit);
    const std::string oldResource = buildingData->ResourceType;
    if (amount < 1) {
        if (oldResource == "gold")
            ZarnGUI::TipsMgr::Inst()->Create("GoldInProducing", engine::Color::Red());
        else
            ZarnGUI::TipsMgr::Inst()->Create("InProcessing", engine::Color::Red(),
                                             {LocalizeUtils::GetCostTypeName(oldResource)});
        return;
    }
    const double now = ServerNow();
    const std::int32_t capacity = GetRealtimeCapacity(*resProduceData, oldResource);
    buildingData->LastCollectTime =
        NextCollectTime(buildingData->LastCollectTime, now, amount, capacity, secondsPerUnit);
    amount = std::min(amount, capacity);
    buildingData->ResourceType = ResHelper::UnifyResId(resProduceData->GetRandomResources());
    switch (ResHelper::GetCostCategory(oldResource)) {
    case CostCategory::Gold:
        UnitsAudioHelper::PlayeUIClip("CollectResGold");
        break;
    case CostCategory::Parts:
        UnitsAudioHelper::PlayeUIClip("CollectResPart");
        break;
    case CostCategory::Chip:
        UnitsAudioHelper::PlayeUIClip("CollectResChip");
        break;
    case CostCategory::PrototypeModules:
        UnitsAudioHelper::PlayeUIClip("CollectResPrototypeModule");
        break;
    default:
        engine::Log::Warning(oldResource + " not config audioclip");
        break;
    }
    resourceAmount = 0;
    _privateResourceAmountProperty.SetValue(0);
    engine::Ref<ViewMapBuilding_Resource> self(this);
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("MapLogic:CollectResource",
                               {engine::Value(buildingData->PosId), engine::Value(buildingData->MatchLevel),
                                engine::Value(buildingData->LastCollectTime),
                                engine::Value(buildingData->ResourceType)}),
        [self, oldResource](const JsonRPCResult& reply) {
            ViewMapBuilding_Resource* view = self.Get();
            if (view == nullptr)
                return;
            std::int32_t collected = 0;
            if (const engine::Value* value = reply.TryGetValue("#CRA"); value != nullptr && value->IsNumber())
                collected = static_cast<std::int32_t>(value->ToInt64());
            view->_privateIsShowPromptProperty.SetValue(false);
            if (ViewCollectionResAnimMgr::Exist())
                ViewCollectionResAnimMgr::Inst()->CollectAt(oldResource, collected, view->GetTransform().GetPosition());
        });
}

void ViewMapBuilding_Resource::InitDisplay(bool shown) {
    _privateIsNameVisibleProperty.SetValue(shown);
    if (buildingSprite) {
        engine::Color color = buildingSprite->GetColor();
        color.a = shown ? 1.0f : 0.0f;
        buildingSprite->SetColor(color);
        buildingSprite->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void ViewMapBuilding_Resource::StopAppearTween() {
    StopRoutine(_appear);
    StopRoutine(_tween);
    std::erase(TweeningObjects, GetInstanceId());
    if (destroyBuilding) {
        engine::Object::Destroy(destroyBuilding.Get());
        destroyBuilding.Reset();
    }
    InitDisplay(true);
}

engine::Routine ViewMapBuilding_Resource::PlayAppearTween() {
    if (!NeedPlay()) {
        InitDisplay(true);
        RefreshAccelerating();
        co_return;
    }
    co_await engine::WaitForSeconds{0.5f};
    co_await engine::WaitUntil{[] { return ViewCollectionResAnimMgr::IsMissionCompleteAnimFinished(); }};
    if (std::find(TweeningObjects.begin(), TweeningObjects.end(), GetInstanceId()) == TweeningObjects.end())
        _tween = StartRoutine(PlayTween());
}

engine::Routine ViewMapBuilding_Resource::PlayTween() {
    co_await engine::NextFrame{};
    if (!buildingSprite)
        co_return;
    TweeningObjects.push_back(GetInstanceId());
    InitDisplay(false);
    _privateIsShowPromptProperty.SetValue(false);
    if (buildingData) {
        if (!destroyBuilding) {
            if (engine::GameObject* fx =
                    MapTemplates::Instantiate("UIMapBuilding_BossDestroy", GetTransform().GetParent())) {
                fx->GetTransform().SetPosition(GetTransform().GetPosition());
                fx->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                destroyBuilding = fx;
            }
        }
        co_await engine::WaitForSeconds{1.0f};
        RefreshAccelerating();
        auto profile = ProfileMgr::Get<MapBuildingProfile>();
        if (profile)
            profile->TryReceiveExtraBox();
        co_await engine::WaitWhile{[profile] { return profile && profile->IsReceivingExtraBox; }};
        co_await engine::WaitForSeconds{1.0f};
        if (destroyBuilding) {
            engine::Object::Destroy(destroyBuilding.Get());
            destroyBuilding.Reset();
        }
    }
    // The base rises out of the ruin: it fades and grows in and bobs up 60 units and back.
    engine::Transform& image = buildingSprite->GetTransform();
    const engine::Vector3 rest = image.GetLocalPosition();
    float elapsed = 0.0f;
    while (elapsed < appearTweenDuration) {
        co_await engine::NextFrame{};
        elapsed = std::min(appearTweenDuration, elapsed + engine::Time::DeltaTime());
        const float t = elapsed / appearTweenDuration;
        engine::Color color = buildingSprite->GetColor();
        color.a = t;
        buildingSprite->SetColor(color);
        image.SetLocalScale({t, t, 1.0f});
        const float phase = std::fmod(t * 2.0f, 1.0f);
        const float bob = phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f;
        image.SetLocalPosition({rest.x, rest.y + 60.0f * (t >= 1.0f ? 0.0f : bob), rest.z});
    }
    image.SetLocalPosition(rest);
    _privateIsNameVisibleProperty.SetValue(true);
    std::erase(TweeningObjects, GetInstanceId());
    if (buildingData) {
        const std::string name = LocalizeUtils::GetResourceBaseName(buildingData->PosId);
        co_await engine::WaitForSeconds{1.0f};
        ZarnGUI::TipsMgr::Inst()->Create("CaptureResourceBase", kGreen, {name});
    }
}

} // namespace Zarn
