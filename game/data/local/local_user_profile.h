#pragma once

#include "engine/base/date_time.h"
#include "game/data/local/player_prefs_with_key_wrapper.h"
#include "game/data/profiles/iprofile.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// The signed-in player's records on this device: marks of what was seen, hints shown, the
/// control scheme, the daily and weekly reset marks, plane choices and the JSON records other
/// features keep. Every key carries the player's id ("42_IsRevertY"), so accounts sharing a device
/// keep apart. The records are read by `ImportLocalUserData` once the login has set the id; until
/// then this object holds only defaults, and `Save` must not write those over the stored records.
class LocalUserProfile : public IProfile {
public:
    static constexpr std::string_view Key_ChoosePlane = "ChoosePlane";
    static constexpr std::string_view Key_BattleChestEtc = "BattleChestEtc";
    static constexpr std::string_view Tutorial_NewbieDay = "Tutorial_NewbieDay";
    static constexpr std::string_view Tutorial_CompletedStep = "Tutorial_CompletedStep";
    static constexpr std::string_view kDayFormat = "yyyy-MM-dd";
    static constexpr std::string_view kDefaultCurrentPlane = "C01";
    static constexpr std::int32_t kNoMission = -1;
    static constexpr double kIAPPackHintSeconds = 7200.0;
    /// The tutorial stage whose completion marks the first day of play.
    static constexpr std::int32_t kNewbieDayStage = 9;

    LocalUserProfile();

    /// The player's id, "_" and the key, cached by the bare key; the bare key (and an error line)
    /// while no id is set.
    static std::string MakeKey(std::string_view key);
    /// Must run whenever the signed-in player can change: before each login.
    static void ClearKeyCaches();

    const PlayerPrefsWithKeyWrapper& Prefs() const { return _prefs; }

    /// Reads the records into memory after a login; runs the daily and weekly resets.
    void ImportLocalUserData();
    bool HasImported() const { return _imported; }
    /// Writes the two maps kept in memory (only once they were imported) and flushes the store.
    void Save();

    bool IsControlPad() const { return _isControlPad; }
    void SetIsControlPad(bool value);
    bool IsRevertY() const { return _isRevertY; }
    void SetIsRevertY(bool value);
    bool IsOpenDFM() const { return _isOpenDFM; }
    void SetIsOpenDFM(bool value);
    bool IsInLeague() const { return _isInLeague; }
    void SetIsInLeague(bool value);
    bool IsEnterLeague() const { return _isEnterLeague; }
    void SetIsEnterLeague(bool value);
    bool IsSeasonReset() const { return _isSeasonReset; }
    void SetIsSeasonReset(bool value);

    bool IsChecked1v1() const;
    void SetIsChecked1v1(bool value);
    bool IsChecked2v2() const;
    void SetIsChecked2v2(bool value);
    bool IsChecked4v4() const;
    void SetIsChecked4v4(bool value);
    bool CheckedWeaponOnSaleMsg() const;
    void SetCheckedWeaponOnSaleMsg(bool value);
    bool CheckedTeamChatPageThisWeek() const;
    void SetCheckedTeamChatPageThisWeek(bool value);
    bool CheckedPremiumPage() const;
    void SetCheckedPremiumPage(bool value);
    bool IsNewUnlockLab() const;
    void SetIsNewUnlockLab(bool value);
    bool GeneralMedalOpen() const;
    void SetGeneralMedalOpen(bool value);
    bool IsOpenDrGhost() const;
    void SetIsOpenDrGhost(bool value);
    bool GetChampionsRwdCanReceivePopPageShow(std::int32_t seasonId) const;
    void SetChampionsRwdCanReceivePopPageShow(std::int32_t seasonId);

    std::int32_t SeasonManualLevel() const;
    void SetSeasonManualLevel(std::int32_t value);
    std::string CurrentPlane() const;
    void SetCurrentPlane(std::string value);
    const std::string& Day() const { return _day; }
    void SetDay(std::string value);
    const std::string& StoreDay() const { return _storeDay; }
    void SetStoreDay(std::string value);
    const std::string& EventDay() const { return _eventDay; }
    void SetEventDay(std::string value);
    const std::string& Bulletin();
    void SetBulletin(std::string value);
    std::string Tutorial() const;
    void SetTutorial(std::string value);
    std::string Token() const;
    void SetToken(std::string value);
    std::string CareerNewChapter() const;
    void SetCareerNewChapter(std::string value);
    std::string CareerNewLevel() const;
    void SetCareerNewLevel(std::string value);
    std::string OwnAvatar() const;
    void SetOwnAvatar(std::string value);
    std::string AdShowRecord() const;
    void SetAdShowRecord(std::string value);

    std::string NewbieDay() const;
    void TryRecordNewbieDay(std::int32_t stage);
    std::string CompleteStepStr() const;
    void SetCompleteStepStr(std::string value);
    /// Parsed on the first read, then kept for the life of the object.
    const std::vector<std::string>& CompleteSteps();

    bool IsNewUnlockPlane(std::string_view planeCode) const;
    void AddNewUnlockPlane(const std::string& planeCode);
    void AddNewUnlockPlane(const std::vector<std::string>& planeCodes);
    void ShowPlane(std::string_view planeCode);

    void SetBattleChestSlotMissionID(const std::string& slotId, std::int32_t missionId);
    std::int32_t GetBattleChestSlotMissionID(const std::string& slotId) const;
    bool IsCheckedRedirectToStoreBulletin(std::int32_t bulletinId) const;
    void AddCheckedRedirectToStoreBulletin(std::int32_t bulletinId);

    bool IsMonthlyHintShown() const { return _isMonthlyHintShown; }
    void SetIsMonthlyHintShown(bool value);
    bool IsIAPPackHintShown() const { return _isIAPPackHintShown; }
    void SetIsIAPPackHintShown(bool value);
    void RefreshIAPPackHint();
    void CheckIfEnterNewDate();
    void ResetAfterNewDay();
    void ResetAfterNewWeek();

    std::string GetCurrentWeapon(std::string_view key, std::string_view defaultWeapon) const;
    void SetCurrentWeapon(std::string_view key, std::string weapon, bool isFree = false);

    // Plane choices per mode and category (local_user_profile_planes.cpp). Categories are named
    // as the catalogue names them ("C", "B", "A", "S", ...).
    static std::optional<std::string> ChooseModeToKey(const std::optional<std::string>& mode,
                                                      std::string_view category);
    static std::string ChampionsLeagueKey(std::int32_t gameMode);
    std::string GetChoosePlane(const std::string& mode, std::string_view category, bool checkUsable = true) const;
    void SetChoosePlane(const std::string& mode, std::string_view category, const std::string& planeCode);
    std::string GetChoosePlane_ColSato(std::string_view category) const;
    std::string GetChoosePlane_LtGenVictor(std::string_view category) const;
    std::string GetChoosePlane_CommonPayActivity(std::string_view category) const;
    std::string GetChoosePlane_Territory(std::string_view category) const;
    /// `gameModeName` is the game mode's enumeration name.
    std::string GetChoosePlane_Group(const std::string& gameModeName) const;
    std::string GetChoosePlane_ChampionsLeague(std::int32_t gameMode, bool checkUsable = true) const;
    void SetChoosePlane_ChampionsLeague(std::int32_t gameMode, const std::string& planeCode);
    void ClearChoosePlane();
    void LoadChoosePlane();
    void SaveChoosePlane();
    std::string GetCurrentPlane(std::string_view category) const;
    void SetCurrentPlane(std::string_view category, std::string value);

    // Generic per-player JSON records of other features, under their bare keys.
    void SaveList(std::string_view storeKey, const std::vector<std::string>& list);
    void SaveList(std::string_view storeKey, const std::vector<std::int32_t>& list);
    void SaveDic(std::string_view storeKey, const std::map<std::string, std::string>& dic);
    void SaveDic(std::string_view storeKey, const std::map<std::string, std::vector<std::string>>& dic);
    std::vector<std::string> LoadStringList(std::string_view storeKey) const;
    std::vector<std::int32_t> LoadIntList(std::string_view storeKey) const;
    void LoadDic(std::string_view storeKey, std::map<std::string, std::string>& dic) const;
    std::int32_t LoadDic(std::string_view storeKey, std::map<std::string, std::vector<std::string>>& dic) const;
    void DeleteCache(std::string_view storeKey);
    bool HasSaveKey(std::string_view storeKey) const;
    /// The text of a once-per record of the analytics reports (empty when none).
    std::string AnalyticsRecord(std::string_view key) const { return Text(key); }
    void SetAnalyticsRecord(std::string_view key, std::string value) { SetText(key, std::move(value)); }

private:
    bool Flag(std::string_view key) const { return _prefs.GetBool(key, false); }
    void SetFlag(std::string_view key, bool value) { _prefs.SetBool(key, value); }
    std::string Text(std::string_view key) const { return _prefs.GetString(key); }
    void SetText(std::string_view key, std::string value) { _prefs.SetString(key, std::move(value)); }
    static std::string DayText(engine::DateTime time);

    void LoadNewUnlockPlanes();
    void LoadBattleChestSlots();
    void LoadRedirectBulletins();
    void WriteNewUnlockPlanes();
    void SaveBattleChestSlots();
    bool IsUsablePlane(const std::string& planeCode) const;

    static std::unordered_map<std::string, std::string>& KeyCaches();

    PlayerPrefsWithKeyWrapper _prefs;
    bool _imported = false;
    std::string _day;
    std::string _storeDay;
    std::string _eventDay;
    std::string _bulletin;
    std::vector<std::string> _newUnlockPlane;
    bool _isControlPad = false;
    bool _isRevertY = false;
    bool _isOpenDFM = false;
    bool _isInLeague = false;
    bool _isEnterLeague = false;
    bool _isSeasonReset = false;
    bool _isIAPPackHintShown = false;
    bool _isMonthlyHintShown = false;
    std::map<std::string, std::string> _choosePlaneDic;
    std::map<std::string, std::int32_t> _mapGotChest;
    std::optional<std::vector<std::string>> _completedSteps;
    std::vector<std::int32_t> _checkedRedirectToStoreBulletin;
};

} // namespace Zarn
