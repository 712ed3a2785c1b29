#pragma once

#include "game/data/tables/scriptable_cfg_data.h"
#include "game/data/tables/text_cfg_data.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Zarn {

class TerrainCloudDataMgr;
class AppCfgData;
class ExpCfgData;
class DBIconCfgData;
class MiscCfgData;
class PilotAcademyCfgData;
// The pilot league and the newbie plane choice of the activity centre.
class InviteCfgData;
class QWRecommendWV6CfgData;
// The activity centre's task, daily and festival tables (game/activities/reward_tasks, festival).
class DailyRechargeRwdCfgData;
class SumRechargeRwdCfgData;
class DailyConsumeRwdCfgData;
class SumConsumeRwdCfgData;
class DailyFestivalFightRwdCfgData;
class SumFestivalFightRwdCfgData;
class BigFightRwdCfgData;
class DailyPeriodRwdCfgData;
class FestivalShareCfgData;
class FestivalLoginRwdCfgData;
class DoubleDiamondCfgData;
class FestivalExchangeCfgData;
class AnimationCfgData;
class MarkMiscCfg;
class TeamPvpBonusCfgData;
class CommonTaskCfgData;
class AchievementCfgData;
class TeamChestRewardCfgData;
class PlaneEtcInfoCfgData;
class ChampionsLeagueCfgData;
class ChampionsLeagueRankRwdCfgData;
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
class RealTerritoryCfgData;
class TerritoryCfgData;
class TerritoryBattleRwdCfgData;
class TerritoryBattleChestCfgData;
class BattleActivityEtcRwdCfgData;
class ColSatoMissionCfgData;
class LtGenVictorMissionCfgData;

/// The process-wide cache of configuration tables: one instance per table type, created and
/// loaded on first use (`Get<T>()`). Tables are shared, so a caller may keep a table (and its rows)
/// after the cache has dropped it; it then simply keeps the data it was built from. A login that
/// brings server texts, and logging out, drop every text table, and each is rebuilt from the
/// current text on its next use. Scriptable tables are loaded once per run.
///
/// A table whose load fails passes the error to the caller of that first access and stays in the
/// cache as far as it got, so later accesses do not retry the same text.
///
/// A table needs no entry here: a feature's class is reached as `Get<T>()`.
class CfgDataCollection {
public:
    /// The one table of type T, a text table or a scriptable one by its base.
    template <typename T>
    static std::shared_ptr<T> Get() {
        if constexpr (std::is_base_of_v<IScriptableCfgData, T>)
            return GetScriptableCfg<T>();
        else
            return GetTextCfg<T>();
    }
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

    // The named accessors, each `Get` of its class; the default argument keeps the class a
    // forward declaration here, completed where a caller uses the table.
    template <typename T = AnimationCfgData>
    static std::shared_ptr<T> GetAnimationCfgData() {
        return Get<T>();
    }
    template <typename T = AppCfgData>
    static std::shared_ptr<T> GetAppCfgData() {
        return Get<T>();
    }
    template <typename T = TerrainCloudDataMgr>
    static std::shared_ptr<T> GetTerrainCloudDataMgr() {
        return Get<T>();
    }
    template <typename T = ExpCfgData>
    static std::shared_ptr<T> GetExpCfgData() {
        return Get<T>();
    }
    template <typename T = DBIconCfgData>
    static std::shared_ptr<T> GetDBIconCfgData() {
        return Get<T>();
    }
    template <typename T = MiscCfgData>
    static std::shared_ptr<T> GetMiscCfgData() {
        return Get<T>();
    }
    template <typename T = MarkMiscCfg>
    static std::shared_ptr<T> GetMarkMiscCfg() {
        return Get<T>();
    }
    template <typename T = PlaneEtcInfoCfgData>
    static std::shared_ptr<T> GetPlaneEtcInfoCfgData() {
        return Get<T>();
    }
    template <typename T = PlaneCodeMgr>
    static std::shared_ptr<T> GetPlaneCodeMgr() {
        return Get<T>();
    }
    template <typename T = PlaneSizeMgr>
    static std::shared_ptr<T> GetPlaneSizeMgr() {
        return Get<T>();
    }
    template <typename T = PlaneBasicAttrCfgData>
    static std::shared_ptr<T> GetPlaneBasicAttrCfgData() {
        return Get<T>();
    }
    template <typename T = PlaneSpecAttrCfgData>
    static std::shared_ptr<T> GetPlaneSpecAttrCfgData() {
        return Get<T>();
    }
    template <typename T = PlaneAttrRefCfgData>
    static std::shared_ptr<T> GetPlaneAttrRefCfgData() {
        return Get<T>();
    }
    template <typename T = PlaneScoreCfgData>
    static std::shared_ptr<T> GetPlaneScoreCfgData() {
        return Get<T>();
    }
    template <typename T = TechCfgData>
    static std::shared_ptr<T> GetTechCfgData() {
        return Get<T>();
    }
    template <typename T = TechPropertyCfgData>
    static std::shared_ptr<T> GetTechPropertyCfgData() {
        return Get<T>();
    }
    template <typename T = PlaneCharacterCfgData>
    static std::shared_ptr<T> GetPlaneCharacterCfgData() {
        return Get<T>();
    }
    template <typename T = PlaneCharacterMiscCfgData>
    static std::shared_ptr<T> GetPlaneCharacterMiscCfgData() {
        return Get<T>();
    }
    template <typename T = EquipmentAttrCfgData>
    static std::shared_ptr<T> GetEquipmentAttrCfgData() {
        return Get<T>();
    }
    template <typename T = EquipmentCfgData>
    static std::shared_ptr<T> GetEquipmentCfgData() {
        return Get<T>();
    }
    template <typename T = EquipmentSynthesizeCfgData>
    static std::shared_ptr<T> GetEquipmentSynthesizeCfgData() {
        return Get<T>();
    }
    template <typename T = AIPlaneAttrCfgData>
    static std::shared_ptr<T> GetAIPlaneAttrCfgData() {
        return Get<T>();
    }
    /// The level tables of the two officer missions.
    template <typename T = ColSatoMissionCfgData>
    static std::shared_ptr<T> GetColSatoMissionCfgData() {
        return Get<T>();
    }
    template <typename T = LtGenVictorMissionCfgData>
    static std::shared_ptr<T> GetLtGenVictorMissionCfgData() {
        return Get<T>();
    }
    template <typename T = AIPlaneExtraAttrCfgData>
    static std::shared_ptr<T> GetAIPlaneExtraAttrCfgData() {
        return Get<T>();
    }
    template <typename T = AIPlaneFullAttrCfgData>
    static std::shared_ptr<T> GetAIPlaneFullAttrCfgData() {
        return Get<T>();
    }
    template <typename T = AIPlaneGoldCfgData>
    static std::shared_ptr<T> GetAIPlaneGoldCfgData() {
        return Get<T>();
    }
    template <typename T = AIActionParaCfgData>
    static std::shared_ptr<T> GetAIActionParaCfgData() {
        return Get<T>();
    }
    template <typename T = AIFullAttrActionParaCfgData>
    static std::shared_ptr<T> GetAIFullAttrActionParaCfgData() {
        return Get<T>();
    }
    template <typename T = EtcParamCfgData>
    static std::shared_ptr<T> GetEtcParamCfgData() {
        return Get<T>();
    }
    template <typename T = AIMoveStateParamCfgData>
    static std::shared_ptr<T> GetAIMoveStateParamCfgData() {
        return Get<T>();
    }
    template <typename T = RobotNameCfgData>
    static std::shared_ptr<T> GetRobotNameCfgData() {
        return Get<T>();
    }
    template <typename T = RobotNameTBCfgData>
    static std::shared_ptr<T> GetRobotNameTBCfgData() {
        return Get<T>();
    }
    template <typename T = BirthPointCfgData>
    static std::shared_ptr<T> GetBirthPointCfgData() {
        return Get<T>();
    }
    template <typename T = MapBuildingCfgMgr>
    static std::shared_ptr<T> GetMapBuildingCfgMgr() {
        return Get<T>();
    }
    template <typename T = MapRefreshCfgData>
    static std::shared_ptr<T> GetMapRefreshCfgData() {
        return Get<T>();
    }
    template <typename T = MapResourceProduceMgr>
    static std::shared_ptr<T> GetMapResourceProduceMgr() {
        return Get<T>();
    }
    template <typename T = RealTerritoryCfgData>
    static std::shared_ptr<T> GetRealTerritoryCfgData() {
        return Get<T>();
    }
    template <typename T = TerritoryCfgData>
    static std::shared_ptr<T> GetTerritoryCfgData() {
        return Get<T>();
    }
    template <typename T = TerritoryBattleRwdCfgData>
    static std::shared_ptr<T> GetTerritoryBattleRwdCfgData() {
        return Get<T>();
    }
    template <typename T = TerritoryBattleChestCfgData>
    static std::shared_ptr<T> GetTerritoryBattleChestCfgData() {
        return Get<T>();
    }
    template <typename T = CommonTaskCfgData>
    static std::shared_ptr<T> GetCommonTaskCfgData() {
        return Get<T>();
    }
    template <typename T = AchievementCfgData>
    static std::shared_ptr<T> GetAchievementCfgData() {
        return Get<T>();
    }
    template <typename T = TeamPvpBonusCfgData>
    static std::shared_ptr<T> GetTeamPvpBonusCfgData() {
        return Get<T>();
    }
    template <typename T = TeamChestRewardCfgData>
    static std::shared_ptr<T> GetTeamChestRewardCfgData() {
        return Get<T>();
    }
    template <typename T = ChampionsLeagueCfgData>
    static std::shared_ptr<T> GetChampionsLeagueCfgData() {
        return Get<T>();
    }
    template <typename T = ChampionsLeagueRankRwdCfgData>
    static std::shared_ptr<T> GetChampionsLeagueRankRwdCfgData() {
        return Get<T>();
    }
    template <typename T = BattleActivityEtcRwdCfgData>
    static std::shared_ptr<T> GetBattleActivityEtcRwdCfgData() {
        return Get<T>();
    }
    template <typename T = PilotAcademyCfgData>
    static std::shared_ptr<T> GetPilotAcademyCfgData() {
        return Get<T>();
    }
    // The pilot league of the activity centre.
    template <typename T = InviteCfgData>
    static std::shared_ptr<T> GetInviteCfgData() {
        return Get<T>();
    }
    // The cross-promotion of the maker's other game.
    template <typename T = QWRecommendWV6CfgData>
    static std::shared_ptr<T> GetQWRecommendWV6CfgData() {
        return Get<T>();
    }
    // The activity centre's task, daily and festival tables.
    template <typename T = DailyRechargeRwdCfgData>
    static std::shared_ptr<T> GetDailyRechargeRwdCfgData() {
        return Get<T>();
    }
    template <typename T = SumRechargeRwdCfgData>
    static std::shared_ptr<T> GetSumRechargeRwdCfgData() {
        return Get<T>();
    }
    template <typename T = DailyConsumeRwdCfgData>
    static std::shared_ptr<T> GetDailyConsumeRwdCfgData() {
        return Get<T>();
    }
    template <typename T = SumConsumeRwdCfgData>
    static std::shared_ptr<T> GetSumConsumeRwdCfgData() {
        return Get<T>();
    }
    template <typename T = DailyFestivalFightRwdCfgData>
    static std::shared_ptr<T> GetDailyFestivalFightRwdCfgData() {
        return Get<T>();
    }
    template <typename T = SumFestivalFightRwdCfgData>
    static std::shared_ptr<T> GetSumFestivalFightRwdCfgData() {
        return Get<T>();
    }
    template <typename T = BigFightRwdCfgData>
    static std::shared_ptr<T> GetBigFightRwdCfgData() {
        return Get<T>();
    }
    template <typename T = DailyPeriodRwdCfgData>
    static std::shared_ptr<T> GetDailyPeriodRwdCfgData() {
        return Get<T>();
    }
    template <typename T = FestivalShareCfgData>
    static std::shared_ptr<T> GetFestivalShareRwdCfgData() {
        return Get<T>();
    }
    template <typename T = FestivalLoginRwdCfgData>
    static std::shared_ptr<T> GetFestivalLoginRwdCfgData() {
        return Get<T>();
    }
    template <typename T = DoubleDiamondCfgData>
    static std::shared_ptr<T> GetDoubleDiamondCfgData() {
        return Get<T>();
    }
    template <typename T = FestivalExchangeCfgData>
    static std::shared_ptr<T> GetFestivalExchangeCfgData() {
        return Get<T>();
    }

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
