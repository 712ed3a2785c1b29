#include "game/data/tables/cfg_data_collection.h"

#include "engine/base/value.h"
#include "game/battle/ai/ai_action_para_table.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_extra_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_full_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_gold_cfg_data.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/ai/robot_name_base_cfg_data.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/world/terrain_cloud_data_mgr.h"
#include "game/data/tables/animation_cfg_data.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/config_data_helper.h"
#include "game/data/tables/config_file_loader.h"
#include "game/data/tables/db_icon_cfg_data.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/attributes/plane_attr_ref_cfg_data.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_score_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/plane_size_mgr.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_cfg_data.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/ui/pages/marks/mark_misc_cfg.h"
#include "game/world/map/map_building_cfg_mgr.h"
#include "game/world/map/map_refresh_cfg_data.h"
#include "game/world/map/map_resource_produce_mgr.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

namespace {

constexpr std::size_t kTextCapacity = 50;
constexpr std::size_t kScriptableCapacity = 2;

struct TextEntry {
    std::shared_ptr<TextCfgData> table;
    std::shared_ptr<TextCfgData> (*create)() = nullptr;
};

std::unordered_map<std::type_index, TextEntry>& TextCfgDatas() {
    static std::unordered_map<std::type_index, TextEntry> tables = [] {
        std::unordered_map<std::type_index, TextEntry> made;
        made.reserve(kTextCapacity);
        return made;
    }();
    return tables;
}

std::unordered_map<std::type_index, std::shared_ptr<IScriptableCfgData>>& ScriptableCfgDatas() {
    static std::unordered_map<std::type_index, std::shared_ptr<IScriptableCfgData>> tables = [] {
        std::unordered_map<std::type_index, std::shared_ptr<IScriptableCfgData>> made;
        made.reserve(kScriptableCapacity);
        return made;
    }();
    return tables;
}

// The tables are one cache for the whole process, and a game server in the same process (the
// walk driver's, a test's) reads them on its own thread. Recursive: a table may ask for another
// while it loads.
std::recursive_mutex& CacheMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// The instance goes into the cache before it loads, so that a load that fails leaves it there.
std::shared_ptr<TextCfgData> CreateAndLoad(std::type_index type, std::shared_ptr<TextCfgData> (*create)()) {
    std::shared_ptr<TextCfgData> table = create();
    TextCfgDatas()[type] = TextEntry{table, create};
    table->LoadConfig(ConfigDataHelper::ReadFileContent(table->ConfigFileName(), true));
    return table;
}

} // namespace

std::shared_ptr<TextCfgData> CfgDataCollection::TextCfg(std::type_index type, TextFactory create) {
    const std::lock_guard lock(CacheMutex());
    const auto& tables = TextCfgDatas();
    if (auto it = tables.find(type); it != tables.end() && it->second.table)
        return it->second.table;
    return CreateAndLoad(type, create);
}

std::shared_ptr<IScriptableCfgData> CfgDataCollection::ScriptableCfg(std::type_index type, ScriptableFactory create) {
    const std::lock_guard lock(CacheMutex());
    auto& tables = ScriptableCfgDatas();
    if (auto it = tables.find(type); it != tables.end() && it->second)
        return it->second;
    std::shared_ptr<IScriptableCfgData> table = create();
    tables[type] = table;
    table->LoadConfig(ConfigFileLoader::ScriptableConfigLoader(table->ConfigFileName(), true));
    return table;
}

void CfgDataCollection::Unload(std::type_index type) {
    const std::lock_guard lock(CacheMutex());
    TextCfgDatas().erase(type);
}

void CfgDataCollection::UnloadAll() {
    const std::lock_guard lock(CacheMutex());
    TextCfgDatas().clear();
}

void CfgDataCollection::ReloadAll() {
    const std::lock_guard lock(CacheMutex());
    std::vector<std::pair<std::type_index, TextFactory>> snapshot;
    for (const auto& [type, entry] : TextCfgDatas())
        snapshot.emplace_back(type, entry.create);
    for (const auto& [type, create] : snapshot)
        CreateAndLoad(type, create);
}

std::shared_ptr<AnimationCfgData> CfgDataCollection::GetAnimationCfgData() {
    return GetScriptableCfg<AnimationCfgData>();
}

std::shared_ptr<AppCfgData> CfgDataCollection::GetAppCfgData() {
    return GetTextCfg<AppCfgData>();
}

std::shared_ptr<TerrainCloudDataMgr> CfgDataCollection::GetTerrainCloudDataMgr() {
    return GetScriptableCfg<TerrainCloudDataMgr>();
}

std::shared_ptr<ExpCfgData> CfgDataCollection::GetExpCfgData() {
    return GetTextCfg<ExpCfgData>();
}

std::shared_ptr<DBIconCfgData> CfgDataCollection::GetDBIconCfgData() {
    return GetTextCfg<DBIconCfgData>();
}

std::shared_ptr<MarkMiscCfg> CfgDataCollection::GetMarkMiscCfg() {
    return GetTextCfg<MarkMiscCfg>();
}

std::shared_ptr<MiscCfgData> CfgDataCollection::GetMiscCfgData() {
    return GetTextCfg<MiscCfgData>();
}

std::shared_ptr<PlaneEtcInfoCfgData> CfgDataCollection::GetPlaneEtcInfoCfgData() {
    return GetTextCfg<PlaneEtcInfoCfgData>();
}

std::shared_ptr<PlaneCodeMgr> CfgDataCollection::GetPlaneCodeMgr() {
    return GetTextCfg<PlaneCodeMgr>();
}

std::shared_ptr<PlaneSizeMgr> CfgDataCollection::GetPlaneSizeMgr() {
    return GetTextCfg<PlaneSizeMgr>();
}

std::shared_ptr<PlaneBasicAttrCfgData> CfgDataCollection::GetPlaneBasicAttrCfgData() {
    return GetTextCfg<PlaneBasicAttrCfgData>();
}

std::shared_ptr<PlaneSpecAttrCfgData> CfgDataCollection::GetPlaneSpecAttrCfgData() {
    return GetTextCfg<PlaneSpecAttrCfgData>();
}

std::shared_ptr<PlaneAttrRefCfgData> CfgDataCollection::GetPlaneAttrRefCfgData() {
    return GetTextCfg<PlaneAttrRefCfgData>();
}

std::shared_ptr<PlaneScoreCfgData> CfgDataCollection::GetPlaneScoreCfgData() {
    return GetTextCfg<PlaneScoreCfgData>();
}

std::shared_ptr<TechCfgData> CfgDataCollection::GetTechCfgData() {
    return GetTextCfg<TechCfgData>();
}

std::shared_ptr<TechPropertyCfgData> CfgDataCollection::GetTechPropertyCfgData() {
    return GetTextCfg<TechPropertyCfgData>();
}

std::shared_ptr<PlaneCharacterCfgData> CfgDataCollection::GetPlaneCharacterCfgData() {
    return GetTextCfg<PlaneCharacterCfgData>();
}

std::shared_ptr<PlaneCharacterMiscCfgData> CfgDataCollection::GetPlaneCharacterMiscCfgData() {
    return GetTextCfg<PlaneCharacterMiscCfgData>();
}

std::shared_ptr<EquipmentAttrCfgData> CfgDataCollection::GetEquipmentAttrCfgData() {
    return GetTextCfg<EquipmentAttrCfgData>();
}

std::shared_ptr<EquipmentCfgData> CfgDataCollection::GetEquipmentCfgData() {
    return GetTextCfg<EquipmentCfgData>();
}

std::shared_ptr<EquipmentSynthesizeCfgData> CfgDataCollection::GetEquipmentSynthesizeCfgData() {
    return GetTextCfg<EquipmentSynthesizeCfgData>();
}

std::shared_ptr<AIPlaneAttrCfgData> CfgDataCollection::GetAIPlaneAttrCfgData() {
    return GetTextCfg<AIPlaneAttrCfgData>();
}

std::shared_ptr<AIPlaneExtraAttrCfgData> CfgDataCollection::GetAIPlaneExtraAttrCfgData() {
    return GetTextCfg<AIPlaneExtraAttrCfgData>();
}

std::shared_ptr<AIPlaneFullAttrCfgData> CfgDataCollection::GetAIPlaneFullAttrCfgData() {
    return GetTextCfg<AIPlaneFullAttrCfgData>();
}

std::shared_ptr<AIPlaneGoldCfgData> CfgDataCollection::GetAIPlaneGoldCfgData() {
    return GetTextCfg<AIPlaneGoldCfgData>();
}

std::shared_ptr<AIActionParaCfgData> CfgDataCollection::GetAIActionParaCfgData() {
    return GetTextCfg<AIActionParaCfgData>();
}

std::shared_ptr<AIFullAttrActionParaCfgData> CfgDataCollection::GetAIFullAttrActionParaCfgData() {
    return GetTextCfg<AIFullAttrActionParaCfgData>();
}

std::shared_ptr<EtcParamCfgData> CfgDataCollection::GetEtcParamCfgData() {
    return GetTextCfg<EtcParamCfgData>();
}

std::shared_ptr<AIMoveStateParamCfgData> CfgDataCollection::GetAIMoveStateParamCfgData() {
    return GetTextCfg<AIMoveStateParamCfgData>();
}

std::shared_ptr<RobotNameCfgData> CfgDataCollection::GetRobotNameCfgData() {
    return GetTextCfg<RobotNameCfgData>();
}

std::shared_ptr<RobotNameTBCfgData> CfgDataCollection::GetRobotNameTBCfgData() {
    return GetTextCfg<RobotNameTBCfgData>();
}

std::shared_ptr<BirthPointCfgData> CfgDataCollection::GetBirthPointCfgData() {
    return GetTextCfg<BirthPointCfgData>();
}

std::shared_ptr<MapBuildingCfgMgr> CfgDataCollection::GetMapBuildingCfgMgr() {
    return GetTextCfg<MapBuildingCfgMgr>();
}

std::shared_ptr<MapRefreshCfgData> CfgDataCollection::GetMapRefreshCfgData() {
    return GetTextCfg<MapRefreshCfgData>();
}

std::shared_ptr<MapResourceProduceMgr> CfgDataCollection::GetMapResourceProduceMgr() {
    return GetTextCfg<MapResourceProduceMgr>();
}

} // namespace Zarn
