#pragma once

#include "engine/scene/game_object.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/planes/appearance/appearance_data.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Zarn {

/// The wing-tip trail mounts of a plane's keeper.
enum class TrailType : std::int32_t { TL = 0, TR = 1 };

/// Dresses a plane model once it is placed: engine flames at its engine points, coloured by the
/// plane's nature, the air-flow and climb-out air-flow effects, the navigation lights, and the
/// model's scale and collider size. It keeps no state per plane; every operation works on the
/// model it is given, with the values of the "AppearanceData" asset, read on first use.
///
/// Engine points are the model's children "EL", "ER" (flame "EngineFlame"), "EM", "EM2"
/// ("EngineFlameBig"), "ELS", "ERS" ("EngineFlameSmall") and "ELX", "ERX" ("EngineFlameBigX");
/// light points are its direct children named "DL", "DR" or "DB", with an optional count.
class AppearanceControl {
public:
    static inline bool FlameDistortEffectDisable = false;
    static inline const std::set<std::string> planeNoDistortEffectList = {"B103", "B105", "B06", "A202"};
    static inline const std::map<std::string, std::string> specialEngineDic = {{"A03", "EngineFlameV5_Attack_F117"},
                                                                               {"A202", "EngineFlameV5_Attack_F117"}};

    /// The loaded asset (the defaults when there is none).
    static const AppearanceData& Data();
    /// The shader property that flames are tinted through.
    static int TintColorId();

    /// The flame template for an engine point of a plane; empty for a name that is no engine point.
    static std::string FlameTemplateOf(const std::string& code, const std::string& point);
    /// Mounts one flame under the point of that name; null without the point or the template.
    static engine::GameObject* EquipEngine(const std::string& code, engine::Transform& model, const std::string& point);
    static void EquipEngineInBattlefield(const std::string& code, engine::Transform& model);
    static void EquipEngineInMenu(const std::string& code, engine::Transform& model);
    /// Colours the flame's own particles over their lifetime by the nature's five colours.
    static void SetParticleAnimatorColorAnimation(engine::GameObject& flame, const std::string& nature);

    /// Both wing-tip trails of a keeper (its `TR`, then its `TL` mount); any plane keeper with
    /// the two mounts will do.
    template <typename Keeper>
    static void EquipTrail(Keeper& keeper) {
        EquipTrail(TrailType::TR, keeper);
        EquipTrail(TrailType::TL, keeper);
    }
    template <typename Keeper>
    static void EquipTrail(TrailType type, Keeper& keeper) {
        PlaceTrail(type == TrailType::TL ? keeper.TL.Get() : keeper.TR.Get(), keeper);
    }
    /// A copy of the trail template under the mount, at rest on it, set up for the keeper's
    /// plane; nothing without the mount or the template.
    static engine::GameObject* PlaceTrail(engine::Transform* mount, UnitHierarchyKeeper& keeper);

    static void EquipAirFlow(engine::Transform& parent);
    static engine::GameObject* EquipClimboutAirflow(engine::Transform& parent);

    static void SetPlayerPlaneSize(engine::Transform& root, const std::string& code);
    static void SetPlayerPlaneColliderSize(engine::Transform& colliderTransform);
    static void SetAiPlaneModelParam(engine::Transform& root, const std::string& code);
    static void SetRobotPlaneModelParam(engine::Transform& root, const std::string& code);

    /// The navigation lights on the model's light points; in the hangar scene the model's painted
    /// parts become occluders of the highlight outlines first.
    static void SetFlyLight(engine::Transform& model);
    /// Every enabled painted renderer of the model's material loader, but a blinking light's,
    /// becomes a static occluder.
    static void SetStaticOccluders(engine::Transform& model);
    static void CreateFlyLight(engine::Transform* point, const std::string& lightTemplate);
};

} // namespace Zarn
