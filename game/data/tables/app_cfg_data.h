/*
 * Declares a text table that turns one configuration text into typed, read-only settings. Load
 * fills the private members and keeps the parsed object in _dict, while the inline getters return
 * those members as stored. Settings that vary by terrain have no member of their own, so
 * GetSkyOffset and GetCrashAltitude are the calls that take a terrain. An instance is meant to
 * come from the shared cache, which loads it before handing it out.
 */
#pragma once

#include "engine/base/ordered_dict.h"
#include "game/data/tables/flat_cfg_binding.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Zarn {

// The fixed underlying type lets the enum be passed by value here without its enumerators. The
// full definition must name the same type, or the two declarations conflict.
enum class TerrainName : std::uint8_t;

/// The client's single-valued constants: battle presentation timings, the anti-aircraft guns'
/// fake tracers, aerobatics' energy, chat rate limits, campaign-map prompts, the server's time
/// zone, activities' grace periods, and each terrain's sky offset and crash altitude. "appCfg" is
/// one flat object whose members bind by name to the properties below; the per-terrain members
/// ("SkyOffset_<scene>", "CrashAltitude_<terrain>") are looked up when asked, with the general
/// value as the fallback.
class AppCfgData : public TextCfgData {
public:
    // The cache calls this on a freshly created instance, before any text is loaded, to learn
    // which text to read. The result therefore must not depend on loaded data.
    std::string ConfigFileName() const override { return "appCfg"; }

    /// The sky offset of the named scene.
    std::int32_t GetSkyOffset(std::string_view terrainName) const;
    // Selects the terrain by enumerator, whereas GetSkyOffset takes a scene's name.
    // CrashAltitude() below knows no terrain, so a caller that has one at hand should ask here.
    std::int32_t GetCrashAltitude(TerrainName terrainName) const;

    // The getters from here on neither convert units nor check ranges. The cache keeps a table
    // whose load threw, so a later caller can read start values such as 0 or false from them.
    float AllowPvpRematchRate() const { return _allowPvpRematchRate; }
    // The general value, the same for every scene; GetSkyOffset answers for a particular one.
    std::int32_t SkyOffset() const { return _skyOffset; }
    std::int32_t CrashAltitude() const { return _crashAltitude; }
    bool DisplayFakeBullet() const { return _displayFakeBullet; }
    std::int32_t FakeBulletCnt() const { return _fakeBulletCnt; }
    std::int32_t FakeBulletSpeed() const { return _fakeBulletSpeed; }
    // Minimum and maximum are two separate settings and these getters do not order them, so code
    // that draws an interval between them relies on the text for minimum <= maximum.
    float FakeBulletMinItv() const { return _fakeBulletMinItv; }
    float FakeBulletMaxItv() const { return _fakeBulletMaxItv; }
    std::int32_t FakeBulletRandomArea() const { return _fakeBulletRandomArea; }
    std::int32_t FakeBulletRange() const { return _fakeBulletRange; }
    float ShowGameModeDelay() const { return _showGameModeDelay; }
    float FirstWaveWaitTime() const { return _firstWaveWaitTime; }
    float WaveFixedWaitTime() const { return _waveFixedWaitTime; }
    float WaveStartDelayTime() const { return _waveStartDelayTime; }
    float TimeInfoFadein() const { return _timeInfoFadein; }
    float TimeInfoFadeout() const { return _timeInfoFadeout; }
    float TimeInfoSustain() const { return _timeInfoSustain; }
    float TimeRewardFadein() const { return _timeRewardFadein; }
    float TimeRewardFadeout() const { return _timeRewardFadeout; }
    float TimeRewardSustain() const { return _timeRewardSustain; }
    float TimeTaskFadein() const { return _timeTaskFadein; }
    float TimeTaskFadeout() const { return _timeTaskFadeout; }
    float TimeTaskSustain() const { return _timeTaskSustain; }
    float M2mTriggerSqrDis() const { return _m2mTriggerSqrDis; }
    float EnterAnimCameraNCP() const { return _enterAnimCameraNCP; }
    std::int32_t RefreshMapInterval() const { return _refreshMapInterval; }
    std::int32_t PromptCollectGoldVal() const { return _promptCollectGoldVal; }
    std::int32_t PromptCollectChipVal() const { return _promptCollectChipVal; }
    std::int32_t PromptCollectOtherVal() const { return _promptCollectOtherVal; }
    float GlobalChatInterval() const { return _globalChatInterval; }
    float FriendChatInterval() const { return _friendChatInterval; }
    std::int32_t GlobalChatMaxCount() const { return _globalChatMaxCount; }
    float WWWTimeOut() const { return _wwwTimeOut; }
    std::int32_t ServerTimezoneOffsetSeconds() const { return _serverTimezoneOffsetSeconds; }
    std::int32_t AutoPopADLevel() const { return _autoPopADLevel; }
    bool QuestionnaireVisible() const { return _questionnaireVisible; }
    std::int32_t QuestionnaireLevel() const { return _questionnaireLevel; }
    // Returns a reference into this table, valid only while the table lives. Hold the table's
    // shared_ptr for as long as the reference is used, or copy the string, because unloading the
    // cache may release the last other owner.
    const std::string& QuestionnaireUrl() const { return _questionnaireUrl; }
    bool UploadAPKInfo() const { return _uploadAPKInfo; }
    bool DisconnectInBattle() const { return _disconnectInBattle; }
    float GravityArg() const { return _gravityArg; }
    std::int32_t ClimboutConsumption() const { return _climboutConsumption; }
    std::int32_t HoriRollConsumption() const { return _horiRollConsumption; }
    std::int32_t FlipFlopConsumption() const { return _flipFlopConsumption; }
    // A float, unlike the three whole-number consumptions above, so a sum over all four is
    // computed in floating point.
    float SpeedUpConsumption() const { return _speedUpConsumption; }
    std::int32_t CloseDefer_CPA() const { return _closeDefer_CPA; }
    std::int32_t CloseDefer_LTA() const { return _closeDefer_LTA; }
    std::int32_t CloseDefer_ColSato() const { return _closeDefer_ColSato; }
    std::int32_t CloseDefer_LeGenVictor() const { return _closeDefer_LeGenVictor; }
    std::int32_t RoundTime1v1() const { return _roundTime1v1; }
    std::int32_t RoundTime2v2() const { return _roundTime2v2; }
    std::int32_t OverTimePvp() const { return _overTimePvp; }

protected:
    // The text is optional, so an empty optional is a legal argument and has to be handled along
    // with a text that does not parse. A text that is not an object leaves _dict null, which the
    // terrain lookups must allow for.
    void Load(const std::optional<std::string>& text) override;

private:
    // Static, so one binding table serves all instances, and its length comes from the initialiser
    // at its definition. As a class member it may refer to the private members below. A new bound
    // setting needs its member, its getter and an entry there.
    static const CfgField<AppCfgData> kFields[];

    // Expects the complete key, prefix and terrain together, and is const, so a lookup leaves the
    // bound members as they are. With a fallback of 30 and no member under the key, the answer is
    // 30.
    std::int32_t TerrainValue(const std::string& key, std::int32_t fallback) const;

    // The parsed object with every bound member's value converted; null after a text that was
    // not an object.
    std::shared_ptr<engine::ValueDict> _dict;
    // The empty braces give each number and flag a defined start value, 0 or false, however the
    // object is created. A setting that Load does not write keeps that value.
    float _allowPvpRematchRate{};
    std::int32_t _skyOffset{};
    std::int32_t _crashAltitude{};
    bool _displayFakeBullet{};
    std::int32_t _fakeBulletCnt{};
    std::int32_t _fakeBulletSpeed{};
    float _fakeBulletMinItv{};
    float _fakeBulletMaxItv{};
    std::int32_t _fakeBulletRandomArea{};
    std::int32_t _fakeBulletRange{};
    float _showGameModeDelay{};
    float _firstWaveWaitTime{};
    float _waveFixedWaitTime{};
    float _waveStartDelayTime{};
    float _timeInfoFadein{};
    float _timeInfoFadeout{};
    float _timeInfoSustain{};
    float _timeRewardFadein{};
    float _timeRewardFadeout{};
    float _timeRewardSustain{};
    float _timeTaskFadein{};
    float _timeTaskFadeout{};
    float _timeTaskSustain{};
    float _m2mTriggerSqrDis{};
    float _enterAnimCameraNCP{};
    std::int32_t _refreshMapInterval{};
    std::int32_t _promptCollectGoldVal{};
    std::int32_t _promptCollectChipVal{};
    std::int32_t _promptCollectOtherVal{};
    float _globalChatInterval{};
    float _friendChatInterval{};
    std::int32_t _globalChatMaxCount{};
    float _wwwTimeOut{};
    std::int32_t _serverTimezoneOffsetSeconds{};
    std::int32_t _autoPopADLevel{};
    bool _questionnaireVisible{};
    std::int32_t _questionnaireLevel{};
    // Needs no braces: a std::string starts out empty by itself.
    std::string _questionnaireUrl;
    bool _uploadAPKInfo{};
    bool _disconnectInBattle{};
    float _gravityArg{};
    std::int32_t _climboutConsumption{};
    std::int32_t _horiRollConsumption{};
    std::int32_t _flipFlopConsumption{};
    float _speedUpConsumption{};
    std::int32_t _closeDefer_CPA{};
    std::int32_t _closeDefer_LTA{};
    std::int32_t _closeDefer_ColSato{};
    std::int32_t _closeDefer_LeGenVictor{};
    std::int32_t _roundTime1v1{};
    std::int32_t _roundTime2v2{};
    std::int32_t _overTimePvp{};
};

} // namespace Zarn
