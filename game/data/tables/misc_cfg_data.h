/*
 * Keeps the constants of one flat text in memory and hands them out through const accessors. A
 * text comes in through TextCfgData::LoadConfig, which drops one equal to the stored text and
 * otherwise calls the Load override here, with kFields as the list that ties members of the text
 * to the private fields. The plain accessors return the stored value without a range check, unit
 * conversion or splitting, while GetThemePlaneExperienceLevel first chooses among four fields.
 * Numbers start at 0, the flag at false and the texts empty, and a reader that comes before the
 * first load gets exactly these.
 */
#pragma once

#include "game/data/tables/flat_cfg_binding.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>

namespace Zarn {

// The fixed underlying type lets the enum be passed by value here without its enumerators. The
// full definition must name the same type, or the two declarations conflict.
enum class PlaneCategory : std::int32_t;

/// The game's single-valued tunable constants: prices, limits, unlock levels, durations, rates,
/// what a diamond buys, and a few composite texts that their features split themselves. "miscCfg"
/// is one flat object whose members bind by exact name to the accessors below. Each load binds
/// what the text has and keeps the earlier value of what it lacks, so a reload with a shorter
/// text never zeroes a constant that readers rely on.
class MiscCfgData : public TextCfgData {
public:
    // The name is not empty, so the table counts as built from one file: LoadConfig receives the
    // text of that file, and IsRelativeToFile answers true for exactly this spelling, case
    // included.
    std::string ConfigFileName() const override { return "miscCfg"; }

    /// The player level from which a season theme plane of the category may be tried; the S value
    /// serves every category above A as well as None.
    std::int32_t GetThemePlaneExperienceLevel(PlaneCategory category) const;

    // Feature unlocking: player levels, or medal counts for the three medal-gated modes.
    std::int32_t UnlockChangeNameLimit() const { return _unlockChangeNameLimit; }
    // A threshold is the first value that opens the feature, not the last that keeps it closed:
    // with 5 stored here, level 4 is refused and level 5 passes the at-least rule of GameFuncMgr.
    std::int32_t UnlockShopLimit() const { return _unlockShopLimit; }
    std::int32_t UnlockSocialLimit() const { return _unlockSocialLimit; }
    std::int32_t UnlockFriendLimit() const { return _unlockFriendLimit; }
    std::int32_t UnlockGroupLimit() const { return _unlockGroupLimit; }
    std::int32_t UnlockTerritoryLimit() const { return _unlockTerritoryLimit; }
    std::int32_t UnlockLabLimit() const { return _unlockLabLimit; }
    // The three match thresholds are independent numbers and nothing in this class puts them in
    // order. Raising the first from 5 to 10 does not move the other two.
    std::int32_t Unlock1v1() const { return _unlock1v1; }
    std::int32_t Unlock2v2() const { return _unlock2v2; }
    std::int32_t Unlock4v4() const { return _unlock4v4; }
    std::int32_t UnlockDailyTaskLimit() const { return _unlockDailyTaskLimit; }
    std::int32_t WorldChatLev() const { return _worldChatLev; }
    std::int32_t SeasonManualLimit() const { return _seasonManualLimit; }
    // Blueprint_ExchangePage uses this number twice: as text in its lock hint, and through
    // GameFuncMgr::IsBlueprintPropUnlock at each refresh. With 12 stored, a player at level 11
    // sees the hint naming 12, and reaching 12 opens the prop list.
    std::int32_t UnlockBlueprintPropLv() const { return _unlockBlueprintPropLv; }
    std::int32_t UnlockDrGhost() const { return _unlockDrGhost; }
    // This value and the two after it are measured against the best medal count ever reached. A
    // stored 30 therefore means thirty medals, and testing it against a player level would compare
    // two unrelated scales.
    std::int32_t UnlockColSato() const { return _unlockColSato; }
    std::int32_t UnlockLtGenVictor() const { return _unlockLtGenVictor; }
    std::int32_t UnlockLimitedTimeAct() const { return _unlockLimitedTimeAct; }
    // One threshold for each stage of the paid activity modes. GameFuncMgr::ChallengeLev chooses
    // by mode and falls back to the C stage, so callers that hold a mode should ask there instead
    // of choosing among these four.
    std::int32_t UnlockActC() const { return _unlockActC; }
    std::int32_t UnlockActB() const { return _unlockActB; }
    std::int32_t UnlockActA() const { return _unlockActA; }
    std::int32_t UnlockActS() const { return _unlockActS; }
    std::int32_t ChampionsLeagueLevelLimit() const { return _championsLeagueLevelLimit; }
    // The raw values behind GetThemePlaneExperienceLevel. Reading one directly bypasses its choice
    // by category, in which None gets the S value: with C at 10 and S at 40, a plane without a
    // category needs level 40, not 10.
    std::int32_t ThemePlaneExperienceLevel_C() const { return _themePlaneExperienceLevel_C; }
    std::int32_t ThemePlaneExperienceLevel_B() const { return _themePlaneExperienceLevel_B; }
    std::int32_t ThemePlaneExperienceLevel_A() const { return _themePlaneExperienceLevel_A; }
    std::int32_t ThemePlaneExperienceLevel_S() const { return _themePlaneExperienceLevel_S; }
    std::int32_t AccountReplaceLevel() const { return _accountReplaceLevel; }

    // Chests and chest keys.
    std::int32_t Slot5Price() const { return _slot5Price; }
    std::int32_t Slot6Price() const { return _slot6Price; }
    std::int32_t FirstChestId() const { return _firstChestId; }
    std::int32_t Level1ChestId() const { return _level1ChestId; }
    float VipOpenChestAdd() const { return _vipOpenChestAdd; }
    float AccOpenChestAdd() const { return _accOpenChestAdd; }
    // Text, although the name suggests a number, so a reader has to parse it. As with the other
    // texts, the reference points into this table: a load that brings a new value changes what the
    // reference shows, so copy the text if the old value must outlast a reload.
    const std::string& CKeyMax() const { return _cKeyMax; }
    std::int32_t CKeyTipNum() const { return _cKeyTipNum; }
    const std::string& CKeyExchange() const { return _cKeyExchange; }
    // The number is passed on as it stands in the text. No unit is attached or converted here, so
    // a change of unit in the text has to be matched in its readers.
    std::int32_t KeyBonusPkgDuration() const { return _keyBonusPkgDuration; }
    const std::string& KeyBonusPkgTargetAndRwd() const { return _keyBonusPkgTargetAndRwd; }

    // Store, gifts and offers.
    std::int32_t FreeFestivalGiftDiamond() const { return _freeFestivalGiftDiamond; }
    std::int32_t FreeFestivalGiftGold() const { return _freeFestivalGiftGold; }
    bool FreeDiamondVisible() const { return _freeDiamondVisible; }
    std::int32_t FirstShareRwdDiamond() const { return _firstShareRwdDiamond; }
    std::int32_t N1() const { return _n1; }
    std::int32_t N2() const { return _n2; }
    std::int32_t N3() const { return _n3; }
    std::int32_t N4() const { return _n4; }
    std::int32_t N5() const { return _n5; }
    // The count and the content text are separate members, and nothing here checks one against the
    // other. A text that brings just one of them leaves the other at its earlier value, so change
    // both together.
    std::int32_t WeeklyBPGiftContentCnt() const { return _weeklyBPGiftContentCnt; }
    const std::string& WeeklyBPGiftContent() const { return _weeklyBPGiftContent; }
    const std::string& NewbieOptionalPlane() const { return _newbieOptionalPlane; }
    const std::string& NewbiePlaneTip() const { return _newbiePlaneTip; }
    std::int32_t ChangeNameDiamond() const { return _changeNameDiamond; }
    std::int32_t EquipRepPrice() const { return _equipRepPrice; }

    // What one diamond buys of each resource.
    float DM_Gold() const { return _dm_Gold; }
    // The rates are floats so that a unit may cost more than one diamond: at 0.5 ten diamonds buy
    // 5 units, at 20 they buy 200. A price worked out the other way divides by the rate, which is
    // 0 until a load has set it.
    float DM_T1() const { return _dm_T1; }
    float DM_A1() const { return _dm_A1; }
    float DM_A2() const { return _dm_A2; }
    float DM_A3() const { return _dm_A3; }
    float DM_B1() const { return _dm_B1; }
    float DM_B2() const { return _dm_B2; }
    float DM_B3() const { return _dm_B3; }
    float DM_C1() const { return _dm_C1; }
    float DM_C2() const { return _dm_C2; }
    float DM_C3() const { return _dm_C3; }
    float DM_D1() const { return _dm_D1; }
    float DM_D2() const { return _dm_D2; }
    float DM_D3() const { return _dm_D3; }
    float DM_TeamMoney() const { return _dm_TeamMoney; }

    // Teams, donations and team mail.
    std::int32_t CreateTeamGold() const { return _createTeamGold; }
    std::int32_t MaxTeamMembers() const { return _maxTeamMembers; }
    std::int32_t UpgradeTeamGold() const { return _upgradeTeamGold; }
    std::int32_t UpgradeTeamDiamond() const { return _upgradeTeamDiamond; }
    std::int32_t TeamMedalRequireLimit() const { return _teamMedalRequireLimit; }
    // A limit counted in characters can't be compared with std::string::size(), which counts
    // bytes: four characters of three UTF-8 bytes each give a size of 12.
    std::int32_t TeamNameCharacterLimit() const { return _teamNameCharacterLimit; }
    std::int32_t TeamDescCharacterLimit() const { return _teamDescCharacterLimit; }
    std::int32_t MailTitleMaxLength() const { return _mailTitleMaxLength; }
    std::int32_t MailContentMaxLength() const { return _mailContentMaxLength; }
    std::int32_t DonationDuration() const { return _donationDuration; }
    std::int32_t DonationRequestDuration() const { return _donationRequestDuration; }
    float AccBpDonateAdd() const { return _accBpDonateAdd; }
    std::int32_t NewTeamDonationLimit() const { return _newTeamDonationLimit; }
    std::int32_t NewTeamRequestLimit() const { return _newTeamRequestLimit; }
    std::int32_t SznManTeamGiftCount() const { return _sznManTeamGiftCount; }

    // Friends, chat and groups.
    std::int32_t MaxFriendCount() const { return _maxFriendCount; }
    std::int32_t ChatTextLimit() const { return _chatTextLimit; }
    std::int32_t ChatTextLineLimit() const { return _chatTextLineLimit; }
    std::int32_t InviteInterval() const { return _inviteInterval; }
    std::int32_t UserAliasCharacterLimit() const { return _userAliasCharacterLimit; }

    // Territory war and champions league.
    std::int32_t HoldMaxTerritoryCnt() const { return _holdMaxTerritoryCnt; }
    std::int32_t MaxBidCnt() const { return _maxBidCnt; }
    std::int32_t TerritoryNewSeasonId() const { return _territoryNewSeasonId; }
    // Members bind by exact name, so the spelling is part of the file format. If the bound name
    // changes while the text keeps the old one, the value is no longer found and stays as it was.
    const std::string& ChampionsStakeGlods() const { return _championsStakeGlods; }

    // Planes, characters, equipment, production and reputation.
    std::int32_t SznManPlnAddLv() const { return _sznManPlnAddLv; }
    const std::string& UnlockCharRequireSloat1() const { return _unlockCharRequireSloat1; }
    const std::string& UnlockCharRequireSloat2() const { return _unlockCharRequireSloat2; }
    const std::string& UnlockCharRequireSloat3() const { return _unlockCharRequireSloat3; }
    const std::string& UpdateCharRequire() const { return _updateCharRequire; }
    const std::string& LockCharRequire() const { return _lockCharRequire; }
    // The two progress values are numbered from 0, whereas the requirement texts above are
    // numbered from 1. An index for one family can't be used unchanged for the other.
    float UnlockCharRequireTechProgressSloat0() const { return _unlockCharRequireTechProgressSloat0; }
    float UnlockCharRequireTechProgressSloat1() const { return _unlockCharRequireTechProgressSloat1; }
    // The initial and the maximum volume are bound separately and not compared here, so a text
    // that lowers the maximum has to keep the initial value within it.
    std::int32_t EquipRepInitVolume() const { return _equipRepInitVolume; }
    std::int32_t EquipRepMaxVolume() const { return _equipRepMaxVolume; }
    float AccPRAdd() const { return _accPRAdd; }
    std::int32_t RecoveryReputationValue() const { return _recoveryReputationValue; }

    // Player progress, tutorial and returning players.
    std::int32_t UpgradeRwdDmd() const { return _upgradeRwdDmd; }
    // The leading Get belongs to the constant's own name, as the field behind it shows. It marks
    // no lookup: the call returns stored text like its neighbours.
    const std::string& GetFirstReward() const { return _getFirstReward; }
    const std::string& InitBpProp() const { return _initBpProp; }
    const std::string& ReturnPopReward() const { return _returnPopReward; }
    std::int32_t ReturnInvestmentValue() const { return _returnInvestmentValue; }
    std::int32_t ReturnInvestmentRecCnt() const { return _returnInvestmentRecCnt; }
    std::int32_t ReturnStoreRefreshCnt() const { return _returnStoreRefreshCnt; }

    // Still part of the file, though nothing reads them now.
    std::int32_t TeamBattleExpireTime() const { return _teamBattleExpireTime; }
    std::int32_t CheckOnlineInterval() const { return _checkOnlineInterval; }
    std::int32_t TeamBattleChangeInterval() const { return _teamBattleChangeInterval; }
    std::int32_t MaxRwdTimesEveryDay() const { return _maxRwdTimesEveryDay; }
    std::int32_t PvpWinRwdExp() const { return _pvpWinRwdExp; }
    std::int32_t MapBossBoxId() const { return _mapBossBoxId; }
    std::int32_t VideoAdReward() const { return _videoAdReward; }
    std::int32_t TutorialRwdCKey() const { return _tutorialRwdCKey; }
    std::int32_t MapInitPosNum() const { return _mapInitPosNum; }
    std::int32_t ChallengeLev() const { return _challengeLev; }
    std::int32_t TeamBattleTimeoutInterval() const { return _teamBattleTimeoutInterval; }
    std::int32_t GroupMsgItemVisibleTime() const { return _groupMsgItemVisibleTime; }
    std::int32_t Kill2TeamMoneyRate() const { return _kill2TeamMoneyRate; }
    std::int32_t MaxKill2TeamMoney() const { return _maxKill2TeamMoney; }
    std::int32_t LeagueMedalProgressLimit() const { return _leagueMedalProgressLimit; }
    const std::string& ForceOpenAgreementChannels() const { return _forceOpenAgreementChannels; }
    const std::string& SznManTeamGiftRwd() const { return _sznManTeamGiftRwd; }

protected:
    // Runs for each text that differs from the stored one and for each call without a text, so it
    // must cope with nothing. It is protected so that outside callers go through LoadConfig, which
    // stores the text first. Calling it directly would leave the stored text out of step with the
    // fields.
    void Load(const std::optional<std::string>& text) override;

private:
    // One list shared by all instances, declared without a length because its definition sets it;
    // sizeof and a range-based loop therefore work only after that definition. A new constant
    // needs an entry here as well as its field and accessor, or loads won't fill it.
    static const CfgField<MiscCfgData> kFields[];

    // The braces set each number to 0, so a threshold read before the first load closes nothing to
    // a player whose level is known: level 1 is at least 0. The level -1 from before the first
    // reply still fails the test.
    std::int32_t _unlockChangeNameLimit{};
    std::int32_t _unlockShopLimit{};
    std::int32_t _unlockSocialLimit{};
    std::int32_t _unlockFriendLimit{};
    std::int32_t _unlockGroupLimit{};
    std::int32_t _unlockTerritoryLimit{};
    std::int32_t _unlockLabLimit{};
    std::int32_t _unlock1v1{};
    std::int32_t _unlock2v2{};
    std::int32_t _unlock4v4{};
    std::int32_t _unlockDailyTaskLimit{};
    std::int32_t _worldChatLev{};
    std::int32_t _seasonManualLimit{};
    std::int32_t _unlockBlueprintPropLv{};
    std::int32_t _unlockDrGhost{};
    std::int32_t _unlockColSato{};
    std::int32_t _unlockLtGenVictor{};
    std::int32_t _unlockLimitedTimeAct{};
    std::int32_t _unlockActC{};
    std::int32_t _unlockActB{};
    std::int32_t _unlockActA{};
    std::int32_t _unlockActS{};
    std::int32_t _championsLeagueLevelLimit{};
    std::int32_t _themePlaneExperienceLevel_C{};
    std::int32_t _themePlaneExperienceLevel_B{};
    std::int32_t _themePlaneExperienceLevel_A{};
    std::int32_t _themePlaneExperienceLevel_S{};
    std::int32_t _accountReplaceLevel{};
    std::int32_t _slot5Price{};
    std::int32_t _slot6Price{};
    std::int32_t _firstChestId{};
    std::int32_t _level1ChestId{};
    float _vipOpenChestAdd{};
    float _accOpenChestAdd{};
    // Empty until a load fills it, so a reader that splits the text must accept one with no parts.
    std::string _cKeyMax;
    std::int32_t _cKeyTipNum{};
    std::string _cKeyExchange;
    std::int32_t _keyBonusPkgDuration{};
    std::string _keyBonusPkgTargetAndRwd;
    std::int32_t _freeFestivalGiftDiamond{};
    std::int32_t _freeFestivalGiftGold{};
    bool _freeDiamondVisible{};
    std::int32_t _firstShareRwdDiamond{};
    std::int32_t _n1{};
    std::int32_t _n2{};
    std::int32_t _n3{};
    std::int32_t _n4{};
    std::int32_t _n5{};
    std::int32_t _weeklyBPGiftContentCnt{};
    std::string _weeklyBPGiftContent;
    std::string _newbieOptionalPlane;
    std::string _newbiePlaneTip;
    std::int32_t _changeNameDiamond{};
    std::int32_t _equipRepPrice{};
    float _dm_Gold{};
    float _dm_T1{};
    float _dm_A1{};
    float _dm_A2{};
    float _dm_A3{};
    float _dm_B1{};
    float _dm_B2{};
    float _dm_B3{};
    float _dm_C1{};
    float _dm_C2{};
    float _dm_C3{};
    float _dm_D1{};
    float _dm_D2{};
    float _dm_D3{};
    float _dm_TeamMoney{};
    std::int32_t _createTeamGold{};
    std::int32_t _maxTeamMembers{};
    std::int32_t _upgradeTeamGold{};
    std::int32_t _upgradeTeamDiamond{};
    std::int32_t _teamMedalRequireLimit{};
    std::int32_t _teamNameCharacterLimit{};
    std::int32_t _teamDescCharacterLimit{};
    std::int32_t _mailTitleMaxLength{};
    std::int32_t _mailContentMaxLength{};
    std::int32_t _donationDuration{};
    std::int32_t _donationRequestDuration{};
    float _accBpDonateAdd{};
    std::int32_t _newTeamDonationLimit{};
    std::int32_t _newTeamRequestLimit{};
    std::int32_t _sznManTeamGiftCount{};
    std::int32_t _maxFriendCount{};
    std::int32_t _chatTextLimit{};
    std::int32_t _chatTextLineLimit{};
    std::int32_t _inviteInterval{};
    std::int32_t _userAliasCharacterLimit{};
    std::int32_t _holdMaxTerritoryCnt{};
    std::int32_t _maxBidCnt{};
    std::int32_t _territoryNewSeasonId{};
    std::string _championsStakeGlods;
    std::int32_t _sznManPlnAddLv{};
    std::string _unlockCharRequireSloat1;
    std::string _unlockCharRequireSloat2;
    std::string _unlockCharRequireSloat3;
    std::string _updateCharRequire;
    std::string _lockCharRequire;
    float _unlockCharRequireTechProgressSloat0{};
    float _unlockCharRequireTechProgressSloat1{};
    std::int32_t _equipRepInitVolume{};
    std::int32_t _equipRepMaxVolume{};
    float _accPRAdd{};
    std::int32_t _recoveryReputationValue{};
    std::int32_t _upgradeRwdDmd{};
    std::string _getFirstReward;
    std::string _initBpProp;
    std::string _returnPopReward;
    std::int32_t _returnInvestmentValue{};
    std::int32_t _returnInvestmentRecCnt{};
    std::int32_t _returnStoreRefreshCnt{};
    std::int32_t _teamBattleExpireTime{};
    std::int32_t _checkOnlineInterval{};
    std::int32_t _teamBattleChangeInterval{};
    std::int32_t _maxRwdTimesEveryDay{};
    std::int32_t _pvpWinRwdExp{};
    std::int32_t _mapBossBoxId{};
    std::int32_t _videoAdReward{};
    std::int32_t _tutorialRwdCKey{};
    std::int32_t _mapInitPosNum{};
    // Separate from GameFuncMgr::ChallengeLev, which takes a mode and answers for a stage.
    // Changing this number does not move the opening levels of those stages.
    std::int32_t _challengeLev{};
    std::int32_t _teamBattleTimeoutInterval{};
    std::int32_t _groupMsgItemVisibleTime{};
    std::int32_t _kill2TeamMoneyRate{};
    std::int32_t _maxKill2TeamMoney{};
    std::int32_t _leagueMedalProgressLimit{};
    std::string _forceOpenAgreementChannels;
    std::string _sznManTeamGiftRwd;
};

} // namespace Zarn
