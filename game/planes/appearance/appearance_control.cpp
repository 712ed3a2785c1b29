/*
 * Mounts effects on a plane model and sets its scale and collider from table and asset values. The
 * battlefield and menu methods both go through `EquipEngine` for each engine point, which finds
 * the mount, places the flame template and colours it by the plane's nature; the menu then
 * rescales the particles. Mounts and templates that are not found are skipped quietly. The only
 * state held here is the `AppearanceData` and the shader property id, each fetched once. Collider
 * sizes depend on the current scale, so scale comes first.
 */
#include "game/planes/appearance/appearance_control.h"

#include "game/hangar/decorations/chromakey_loader.h"
#include "game/hangar/decorations/plane_engine_in_menu.h"

#include "engine/assets/model_asset.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/scene_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_values.h"
#include "game/battle/effects/i_engine_flame.h"
#include "game/battle/effects/trail_render.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/core/scene/layer_mgr.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_file_loader.h"
#include "game/planes/appearance/flashing_controller.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/appearance/static_occluder_controller.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/startup/scenes/level2.h"

namespace Zarn {
namespace {

// Both the list of mounts to try and the filter in `FlameTemplateOf`; a new point must be added
// here and given a flame there.
constexpr const char* kEnginePoints[] = {"EL", "ER", "EM", "EM2", "ELS", "ERS", "ELX", "ERX"};
// Battle effects live in the miscellaneous bundle; plane parts such as the lights in the plane one.
constexpr const char* kEffectBundle = "gameetc.ab";
constexpr const char* kPlaneBundle = "plane/playerprefab.ab";
constexpr engine::Vector3 kDistortPosition{0.0f, 0.0f, -2.17f};

// Only position and rotation are reset to the parent's; the scale is not touched here. Each call
// makes a new object.
engine::GameObject* PlaceEffect(const std::string& name, engine::Transform& parent) {
    const auto source = ABManager::LoadAsset<engine::SceneTemplate>(kEffectBundle, name);
    if (!source)
        return nullptr;
    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(*source, &parent);
    object.GetTransform().SetLocalPosition({});
    object.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    return &object;
}

// Depth first in child order: a child's own name is tested before its subtree, and the first exact
// match wins. The root itself is not tested.
engine::Transform* FindChild(engine::Transform& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        if (child.GetGameObject().GetName() == name)
            return &child;
        if (engine::Transform* found = FindChild(child, name))
            return found;
    }
    return nullptr;
}

std::string NatureName(const std::string& code) {
    const auto catalogue = CfgDataCollection::GetTextCfg<PlaneEtcInfoCfgData>();
    return std::string(PlaneNatureName(catalogue->GetPlaneNature(code)));
}

engine::Vector3 Divided(engine::Vector3 a, engine::Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

// The low and high ends of a particle value, whatever its mode holds them in.
float Low(const engine::ParticleCurve& c) {
    return c.mode == engine::CurveMode::TwoConstants ? c.constantMin : c.constant;
}

float High(const engine::ParticleCurve& c) {
    return c.mode == engine::CurveMode::TwoConstants ? c.constantMax : c.constant;
}

// The box size is local, so the wanted world size is divided by the world scale: a width of 6 at
// scale 2 is stored as 3. No component of the scale may be zero. Without a box collider nothing
// happens.
void SetColliderSize(engine::Transform& transform, engine::Vector3 worldSize) {
    if (auto* box = transform.GetGameObject().GetComponent<engine::BoxCollider>())
        box->SetSize(Divided(worldSize, transform.GetLossyScale()));
}

} // namespace

// Reads the asset on the first call only and keeps the result for the life of the program. A read
// that throws is logged, and the object is used as it stands then.
const AppearanceData& AppearanceControl::Data() {
    static const std::unique_ptr<AppearanceData> data = [] {
        auto made = std::make_unique<AppearanceData>();
        const engine::Value asset = ConfigFileLoader::ScriptableConfigLoader("AppearanceData", true);
        if (!asset.IsNone()) {
            try {
                made->Read(asset);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("AppearanceData cannot be read: ") + error.what());
            }
        }
        return made;
    }();
    return *data;
}

int AppearanceControl::TintColorId() {
    static const int id = engine::ShaderValues::PropertyToID("_TintColor");
    return id;
}

// The point is checked before the special planes, so "A03" gets its own flame at "EL" but an empty
// name at "DL". The last return is reached by "ELX" and "ERX" alone.
std::string AppearanceControl::FlameTemplateOf(const std::string& code, const std::string& point) {
    const auto special = specialEngineDic.find(code);
    const bool known = std::find(std::begin(kEnginePoints), std::end(kEnginePoints), point) != std::end(kEnginePoints);
    if (!known)
        return {};
    if (special != specialEngineDic.end())
        return special->second;
    if (point == "EL" || point == "ER")
        return "EngineFlame";
    if (point == "EM" || point == "EM2")
        return "EngineFlameBig";
    if (point == "ELS" || point == "ERS")
        return "EngineFlameSmall";
    return "EngineFlameBigX";
}

// Every call adds another flame, so equipping the same model twice doubles them. The nature is the
// key to the colour, the alpha range and the particle colours; the flame components get the same
// colour as the renderers' tint.
engine::GameObject* AppearanceControl::EquipEngine(const std::string& code, engine::Transform& model,
                                                   const std::string& point) {
    engine::Transform* mount = FindChild(model, point);
    if (mount == nullptr)
        return nullptr;
    engine::GameObject* flame = PlaceEffect(FlameTemplateOf(code, point), *mount);
    if (flame == nullptr)
        return nullptr;
    const std::string nature = NatureName(code);
    const engine::Color colour = Data().EngineColor.At(nature);
    for (engine::Renderer* renderer : flame->GetComponentsInChildren<engine::Renderer>())
        renderer->GetMaterial()->SetColor(TintColorId(), colour);
    const engine::Vector2 alphaRange = Data().EngineAlpha.At(nature);
    for (IEngineFlame* component : flame->GetComponentsInChildren<IEngineFlame>(true))
        component->ResetColor(colour, alphaRange);
    SetParticleAnimatorColorAnimation(*flame, nature);
    // The distortion mesh needs both the global switch and the plane's code to allow it. A loader
    // already on the template is used again instead of adding a second.
    if (!FlameDistortEffectDisable && !planeNoDistortEffectList.contains(code)) {
        auto* loader = flame->GetComponent<ChromakeyLoader>();
        if (loader == nullptr)
            loader = &flame->AddComponent<ChromakeyLoader>();
        loader->LoadChromakeySceneObject("EngineFlameDistortMesh", kDistortPosition, {0.0f, 0.0f, 0.0f},
                                         {1.0f, 1.0f, 1.0f});
    }
    return flame;
}

void AppearanceControl::EquipEngineInBattlefield(const std::string& code, engine::Transform& model) {
    for (const char* point : kEnginePoints)
        EquipEngine(code, model, point);
}

// Particle values are multiplied by a world scale here, so that they follow the size the plane is
// shown at. The scale is the x component of the parent's, or of the model's own without a parent,
// which presumes a uniform scale.
void AppearanceControl::EquipEngineInMenu(const std::string& code, engine::Transform& model) {
    const engine::Transform* parent = model.GetParent();
    const float s = (parent != nullptr ? *parent : model).GetLossyScale().x;
    for (const char* point : kEnginePoints) {
        engine::GameObject* flame = EquipEngine(code, model, point);
        if (flame == nullptr)
            continue;
        flame->SetLayer(LayerMgr::Layer_FightUnit());
        const std::string nature = NatureName(code);
        // May be null when the flame object itself carries no such component; `Init` below is then
        // given null.
        IEngineFlame* component = flame->GetComponent<IEngineFlame>();
        if (component != nullptr) {
            component->ResetColor(Data().EngineColor.At(nature), Data().EngineAlpha.At(nature));
            component->SetEmitterLocalVelocity(IEngineFlame::SpeedStatus::Normal);
        }
        flame->AddComponent<PlaneEngineInMenu>().Init(code, component);
        for (engine::ParticleSystem* particles : flame->GetComponentsInChildren<engine::ParticleSystem>()) {
            auto& size = particles->main.startSize;
            // At `s` 0.5 a size range of 2 to 4 becomes 1 to 2, and a constant 3 becomes the range
            // 1.5 to 1.5. Both ends are read before the curve is overwritten.
            size = engine::ParticleCurve::Range(Low(size) * s, High(size) * s);
            // Across the flame the spread stays; along it both ends take the scaled low end.
            auto& velocity = particles->velocityOverLifetime;
            velocity.x = engine::ParticleCurve::Range(Low(velocity.x) * s, High(velocity.x) * s);
            velocity.y = engine::ParticleCurve::Range(Low(velocity.y) * s, Low(velocity.y) * s);
            velocity.z = engine::ParticleCurve::Range(Low(velocity.z) * s, Low(velocity.z) * s);
        }
    }
}

// Only a particle system on the flame object itself is coloured, not those of its children. The
// keys lie at 0, 0.25, 0.5, 0.75 and 1. Fewer than five colours make `at` throw; further ones are
// ignored.
void AppearanceControl::SetParticleAnimatorColorAnimation(engine::GameObject& flame, const std::string& nature) {
    auto* particles = flame.GetComponent<engine::ParticleSystem>();
    if (particles == nullptr)
        return;
    particles->colorOverLifetime.enabled = true;
    const std::vector<engine::Color>& colours = Data().ColorAnim.At(nature);
    engine::ColorGradient gradient;
    for (std::size_t i = 0; i < 5; ++i)
        gradient.keys.push_back({static_cast<float>(i) * 0.25f, colours.at(i)});
    particles->colorOverLifetime.color = std::move(gradient);
}

// The template is loaded only when there is a mount. The copy is parented and placed before
// `SetUp` receives the keeper's object.
engine::GameObject* AppearanceControl::PlaceTrail(engine::Transform* mount, UnitHierarchyKeeper& keeper) {
    TrailRender* source = mount != nullptr ? Loader::TrailLoader() : nullptr;
    if (source == nullptr)
        return nullptr;
    TrailRender& trail = engine::Object::Instantiate(*source, mount);
    trail.GetTransform().SetLocalPosition({});
    trail.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    trail.SetUp(keeper.GetGameObject());
    return &trail.GetGameObject();
}

void AppearanceControl::EquipAirFlow(engine::Transform& parent) {
    PlaceEffect("AirFlow", parent);
}

// `PlaceEffect` zeroes the pose, so the asset's offset and angle must be set after it.
engine::GameObject* AppearanceControl::EquipClimboutAirflow(engine::Transform& parent) {
    engine::GameObject* airflow = PlaceEffect("ClimboutAirflow", parent);
    if (airflow != nullptr) {
        airflow->GetTransform().SetLocalPosition(Data().ClimboutAirflowPosition);
        airflow->GetTransform().SetLocalEulerAngles(Data().ClimboutAirflowAngle);
    }
    return airflow;
}

void AppearanceControl::SetPlayerPlaneSize(engine::Transform& root, const std::string& code) {
    const float scale = CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetPlaneDisplayScale(code);
    root.SetLocalScale({scale, scale, scale});
}

void AppearanceControl::SetPlayerPlaneColliderSize(engine::Transform& colliderTransform) {
    SetColliderSize(colliderTransform, Data().PlayerPlaneColliderSize);
}

// The modulus enlarges the model but not its world collider, since `SetColliderSize` divides the
// scale out again. With a display scale of 1.5 and a modulus of 2 the root gets scale 3; under an
// unscaled parent, a world width of 12 is then stored as 4.
void AppearanceControl::SetAiPlaneModelParam(engine::Transform& root, const std::string& code) {
    const float scale =
        CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetPlaneDisplayScale(code) * Data().AIPlaneColliderSizeModulus;
    root.SetLocalScale({scale, scale, scale});
    SetColliderSize(root, Data().AIPlaneColliderSize);
}

// The size must come first: the collider step divides by the scale that it has just set.
void AppearanceControl::SetRobotPlaneModelParam(engine::Transform& root, const std::string& code) {
    SetPlayerPlaneSize(root, code);
    SetPlayerPlaneColliderSize(root);
}

void AppearanceControl::SetStaticOccluders(engine::Transform& model) {
    auto* materials = model.GetGameObject().GetComponentInChildren<PlaneMaterialLoader>(true);
    if (materials == nullptr)
        return;
    for (const auto& renderer : materials->renderers) {
        if (!renderer || !renderer->IsEnabled())
            continue;
        engine::GameObject& part = renderer->GetGameObject();
        // Testing for an existing occluder as well makes it harmless to run this again on the same
        // model.
        if (part.GetComponent<FlashingController>() == nullptr &&
            part.GetComponent<StaticOccluderController>() == nullptr)
            part.AddComponent<StaticOccluderController>();
    }
}

// Only direct children are looked at, and by prefix, so "DL2" is a light point too. "DL" gets the
// red light, "DR" the green and "DB" the white.
void AppearanceControl::SetFlyLight(engine::Transform& model) {
    if (Level2::Exist())
        SetStaticOccluders(model);
    for (std::size_t i = 0; i < model.ChildCount(); ++i) {
        engine::Transform& child = model.GetChild(i);
        const std::string& name = child.GetGameObject().GetName();
        if (name.starts_with("DL"))
            CreateFlyLight(&child, "红灯");
        else if (name.starts_with("DR"))
            CreateFlyLight(&child, "绿灯");
        else if (name.starts_with("DB"))
            CreateFlyLight(&child, "白灯");
    }
}

// A point that already has a child is left alone, so a repeated call adds no second set of lights.
void AppearanceControl::CreateFlyLight(engine::Transform* point, const std::string& lightTemplate) {
    if (point == nullptr || point->ChildCount() > 0)
        return;
    const auto light = ABManager::LoadAsset<engine::ModelAsset>(kPlaneBundle, lightTemplate);
    if (!light)
        return;
    int count = 1;
    const std::string& name = point->GetGameObject().GetName();
    // The digits after the two letters are the number of lights: "DL" gives 1, "DL3" gives 3, and
    // "DLx" gives 0 and so no light. At most eight digits are accepted, which keeps `stoi` within
    // the range of a 32-bit int.
    if (name.size() > 2) {
        const std::string rest = name.substr(2);
        count = 0;
        if (rest.find_first_not_of("0123456789") == std::string::npos && rest.size() < 9)
            count = std::stoi(rest);
    }
    // All copies sit at the same pose on the point, so a higher count stacks lights instead of
    // spreading them.
    for (int i = 0; i < count; ++i) {
        engine::Transform& copy = light->Instantiate(point).GetTransform();
        copy.SetLocalPosition({});
        copy.SetLocalRotation(engine::Quaternion::Identity());
        copy.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

} // namespace Zarn
