#include "game/data/tables/app_cfg_data.h"

#include "game/core/extensions/dictionary_extensions.h"
#include "game/data/tables/flat_cfg_binding.h"

#include <iterator>

namespace Zarn {

const CfgField<AppCfgData> AppCfgData::kFields[] = {
    {"AllowPvpRematchRate", &AppCfgData::_allowPvpRematchRate},
    {"SkyOffset", &AppCfgData::_skyOffset},
    {"CrashAltitude", &AppCfgData::_crashAltitude},
    {"DisplayFakeBullet", &AppCfgData::_displayFakeBullet},
    {"FakeBulletCnt", &AppCfgData::_fakeBulletCnt},
    {"FakeBulletSpeed", &AppCfgData::_fakeBulletSpeed},
    {"FakeBulletMinItv", &AppCfgData::_fakeBulletMinItv},
    {"FakeBulletMaxItv", &AppCfgData::_fakeBulletMaxItv},
    {"FakeBulletRandomArea", &AppCfgData::_fakeBulletRandomArea},
    {"FakeBulletRange", &AppCfgData::_fakeBulletRange},
    {"ShowGameModeDelay", &AppCfgData::_showGameModeDelay},
    {"FirstWaveWaitTime", &AppCfgData::_firstWaveWaitTime},
    {"WaveFixedWaitTime", &AppCfgData::_waveFixedWaitTime},
    {"WaveStartDelayTime", &AppCfgData::_waveStartDelayTime},
    {"TimeInfoFadein", &AppCfgData::_timeInfoFadein},
    {"TimeInfoFadeout", &AppCfgData::_timeInfoFadeout},
    {"TimeInfoSustain", &AppCfgData::_timeInfoSustain},
    {"TimeRewardFadein", &AppCfgData::_timeRewardFadein},
    {"TimeRewardFadeout", &AppCfgData::_timeRewardFadeout},
    {"TimeRewardSustain", &AppCfgData::_timeRewardSustain},
    {"TimeTaskFadein", &AppCfgData::_timeTaskFadein},
    {"TimeTaskFadeout", &AppCfgData::_timeTaskFadeout},
    {"TimeTaskSustain", &AppCfgData::_timeTaskSustain},
    {"M2mTriggerSqrDis", &AppCfgData::_m2mTriggerSqrDis},
    {"EnterAnimCameraNCP", &AppCfgData::_enterAnimCameraNCP},
    {"RefreshMapInterval", &AppCfgData::_refreshMapInterval},
    {"PromptCollectGoldVal", &AppCfgData::_promptCollectGoldVal},
    {"PromptCollectChipVal", &AppCfgData::_promptCollectChipVal},
    {"PromptCollectOtherVal", &AppCfgData::_promptCollectOtherVal},
    {"GlobalChatInterval", &AppCfgData::_globalChatInterval},
    {"FriendChatInterval", &AppCfgData::_friendChatInterval},
    {"GlobalChatMaxCount", &AppCfgData::_globalChatMaxCount},
    {"WWWTimeOut", &AppCfgData::_wwwTimeOut},
    {"ServerTimezoneOffsetSeconds", &AppCfgData::_serverTimezoneOffsetSeconds},
    {"AutoPopADLevel", &AppCfgData::_autoPopADLevel},
    {"QuestionnaireVisible", &AppCfgData::_questionnaireVisible},
    {"QuestionnaireLevel", &AppCfgData::_questionnaireLevel},
    {"QuestionnaireUrl", &AppCfgData::_questionnaireUrl},
    {"UploadAPKInfo", &AppCfgData::_uploadAPKInfo},
    {"DisconnectInBattle", &AppCfgData::_disconnectInBattle},
    {"GravityArg", &AppCfgData::_gravityArg},
    {"ClimboutConsumption", &AppCfgData::_climboutConsumption},
    {"HoriRollConsumption", &AppCfgData::_horiRollConsumption},
    {"FlipFlopConsumption", &AppCfgData::_flipFlopConsumption},
    {"SpeedUpConsumption", &AppCfgData::_speedUpConsumption},
    {"CloseDefer_CPA", &AppCfgData::_closeDefer_CPA},
    {"CloseDefer_LTA", &AppCfgData::_closeDefer_LTA},
    {"CloseDefer_ColSato", &AppCfgData::_closeDefer_ColSato},
    {"CloseDefer_LeGenVictor", &AppCfgData::_closeDefer_LeGenVictor},
    {"RoundTime1v1", &AppCfgData::_roundTime1v1},
    {"RoundTime2v2", &AppCfgData::_roundTime2v2},
    {"OverTimePvp", &AppCfgData::_overTimePvp},
};

void AppCfgData::Load(const std::optional<std::string>& text) {
    _dict = ParseCfgObject(text);
    if (_dict)
        BindCfgFields<AppCfgData>(*this, *_dict, kFields, true);
}

std::int32_t AppCfgData::GetSkyOffset(std::string_view terrainName) const {
    return TerrainValue("SkyOffset_" + std::string(terrainName), _skyOffset);
}

std::int32_t AppCfgData::TerrainValue(const std::string& key, std::int32_t fallback) const {
    return _dict ? Extensions::GetInt(*_dict, key, fallback) : fallback;
}

} // namespace Zarn
