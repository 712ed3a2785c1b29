#pragma once

#include <memory>
#include <typeindex>

namespace Zarn {

class TextCfgData;
class IScriptableCfgData;
class TerrainCloudDataMgr;
class AppCfgData;
class ExpCfgData;
class DBIconCfgData;
class MiscCfgData;
class AnimationCfgData;
class MarkMiscCfg;
class PlaneEtcInfoCfgData;
class PlaneCodeMgr;
class PlaneSizeMgr;
class PlaneBasicAttrCfgData;
class PlaneSpecAttrCfgData;
class PlaneAttrRefCfgData;
class PlaneScoreCfgData;
class TechCfgData;
class TechPropertyCfgData;
class PlaneCharacterCfgData;
class PlaneCharacterMiscCfgData;
class EquipmentAttrCfgData;
class EquipmentCfgData;
class EquipmentSynthesizeCfgData;
class AIPlaneAttrCfgData;
class AIPlaneExtraAttrCfgData;
class AIPlaneFullAttrCfgData;
class AIPlaneGoldCfgData;
class AIActionParaCfgData;
class AIFullAttrActionParaCfgData;
class EtcParamCfgData;
class AIMoveStateParamCfgData;
class RobotNameCfgData;
class RobotNameTBCfgData;
class BirthPointCfgData;
class MapBuildingCfgMgr;
class MapRefreshCfgData;
class MapResourceProduceMgr;

/// The process-wide cache of configuration tables: one instance per table type, created and
/// loaded on first use. Tables are shared, so a caller may keep a table (and its rows) after the
/// cache has dropped it; it then simply keeps the data it was built from. A login that brings
/// server texts, and logging out, drop every text table, and each is rebuilt from the current
/// text on its next use. Scriptable tables are loaded once per run.
///
/// A table whose load fails passes the error to the caller of that first access and stays in the
/// cache as far as it got, so later accesses do not retry the same text.
class CfgDataCollection {
public:
    template <typename T>
    static std::shared_ptr<T> GetTextCfg() {
        return std::static_pointer_cast<T>(TextCfg(typeid(T), &Make<T, TextCfgData>));
    }
    template <typename T>
    static std::shared_ptr<T> GetScriptableCfg() {
        return std::static_pointer_cast<T>(ScriptableCfg(typeid(T), &Make<T, IScriptableCfgData>));
    }
    template <typename T>
    static std::shared_ptr<T> InstanceCfg() {
        return std::make_shared<T>();
    }
    /// Drops the text table of type T when it is cached.
    template <typename T>
    static void Unload() {
        Unload(typeid(T));
    }
    /// Drops every text table; scriptable tables stay.
    static void UnloadAll();
    /// Replaces every cached text table with a new one built from its current text; holders of
    /// the old instances keep the old data.
    static void ReloadAll();

    static std::shared_ptr<AnimationCfgData> GetAnimationCfgData();
    static std::shared_ptr<AppCfgData> GetAppCfgData();
    static std::shared_ptr<TerrainCloudDataMgr> GetTerrainCloudDataMgr();
    static std::shared_ptr<ExpCfgData> GetExpCfgData();
    static std::shared_ptr<DBIconCfgData> GetDBIconCfgData();
    static std::shared_ptr<MiscCfgData> GetMiscCfgData();
    static std::shared_ptr<MarkMiscCfg> GetMarkMiscCfg();
    static std::shared_ptr<PlaneEtcInfoCfgData> GetPlaneEtcInfoCfgData();
    static std::shared_ptr<PlaneCodeMgr> GetPlaneCodeMgr();
    static std::shared_ptr<PlaneSizeMgr> GetPlaneSizeMgr();
    static std::shared_ptr<PlaneBasicAttrCfgData> GetPlaneBasicAttrCfgData();
    static std::shared_ptr<PlaneSpecAttrCfgData> GetPlaneSpecAttrCfgData();
    static std::shared_ptr<PlaneAttrRefCfgData> GetPlaneAttrRefCfgData();
    static std::shared_ptr<PlaneScoreCfgData> GetPlaneScoreCfgData();
    static std::shared_ptr<TechCfgData> GetTechCfgData();
    static std::shared_ptr<TechPropertyCfgData> GetTechPropertyCfgData();
    static std::shared_ptr<PlaneCharacterCfgData> GetPlaneCharacterCfgData();
    static std::shared_ptr<PlaneCharacterMiscCfgData> GetPlaneCharacterMiscCfgData();
    static std::shared_ptr<EquipmentAttrCfgData> GetEquipmentAttrCfgData();
    static std::shared_ptr<EquipmentCfgData> GetEquipmentCfgData();
    static std::shared_ptr<EquipmentSynthesizeCfgData> GetEquipmentSynthesizeCfgData();
    static std::shared_ptr<AIPlaneAttrCfgData> GetAIPlaneAttrCfgData();
    static std::shared_ptr<AIPlaneExtraAttrCfgData> GetAIPlaneExtraAttrCfgData();
    static std::shared_ptr<AIPlaneFullAttrCfgData> GetAIPlaneFullAttrCfgData();
    static std::shared_ptr<AIPlaneGoldCfgData> GetAIPlaneGoldCfgData();
    static std::shared_ptr<AIActionParaCfgData> GetAIActionParaCfgData();
    static std::shared_ptr<AIFullAttrActionParaCfgData> GetAIFullAttrActionParaCfgData();
    static std::shared_ptr<EtcParamCfgData> GetEtcParamCfgData();
    static std::shared_ptr<AIMoveStateParamCfgData> GetAIMoveStateParamCfgData();
    static std::shared_ptr<RobotNameCfgData> GetRobotNameCfgData();
    static std::shared_ptr<RobotNameTBCfgData> GetRobotNameTBCfgData();
    static std::shared_ptr<BirthPointCfgData> GetBirthPointCfgData();
    static std::shared_ptr<MapBuildingCfgMgr> GetMapBuildingCfgMgr();
    static std::shared_ptr<MapRefreshCfgData> GetMapRefreshCfgData();
    static std::shared_ptr<MapResourceProduceMgr> GetMapResourceProduceMgr();

private:
    template <typename T, typename Base>
    static std::shared_ptr<Base> Make() {
        return InstanceCfg<T>();
    }
    using TextFactory = std::shared_ptr<TextCfgData> (*)();
    using ScriptableFactory = std::shared_ptr<IScriptableCfgData> (*)();

    static std::shared_ptr<TextCfgData> TextCfg(std::type_index type, TextFactory create);
    static std::shared_ptr<IScriptableCfgData> ScriptableCfg(std::type_index type, ScriptableFactory create);
    static void Unload(std::type_index type);
};

} // namespace Zarn
