/*
 * Holds a player's local records, flags and hints, stored under keys that carry the player's id.
 * After sign-in ImportLocalUserData fills the fields and runs the new day and new week checks;
 * from then on setters write to the preferences at once, and Save also writes the plane choice and
 * chest slots and flushes the store. Some values have a field in memory, others are read from the
 * store on each call. The key cache is shared by the whole program and must be cleared when the
 * player changes.
 */
#include "game/data/local/local_user_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"

#include <algorithm>
#include <exception>

namespace Zarn {
namespace {

constexpr std::string_view kNewUnlockPlane = "NewUnlockPlane";
constexpr std::string_view kRedirectToStoreBulletin = "RedirectToStoreBulletin";
constexpr std::string_view kMonthlyHint = "MonthlyHint";
constexpr std::string_view kLastIAPPackHint = "LastIAPPackHint";
constexpr std::string_view kLastDay = "lastDay";
constexpr std::string_view kLastWeekFirstDay = "lastWeekFirstDay";
constexpr std::int32_t kPersonProfileMark = 109;

/// The server-trusted local time now; the device's clock while no TimeManager runs.
engine::DateTime TrustedNow() {
    const TimeManager* clock = TimeManager::Inst();
    return clock != nullptr ? clock->ClientTrustyNowTime() : engine::DateTime::Now();
}

// Null covers both text that does not parse and JSON that is not a list; callers treat it as an
// empty list.
std::shared_ptr<engine::ValueList> ParseList(const std::string& text) {
    const auto parsed = engine::Json::TryParse(text);
    return parsed ? parsed->AsList() : nullptr;
}

} // namespace

// Reads nothing yet, since the player's id may still be unknown. The fields hold their defaults
// until ImportLocalUserData.
LocalUserProfile::LocalUserProfile() : _prefs(&LocalUserProfile::MakeKey) {}

std::unordered_map<std::string, std::string>& LocalUserProfile::KeyCaches() {
    static std::unordered_map<std::string, std::string> caches;
    return caches;
}

// The cache is looked up by the plain key alone, before the id is read. With id 42 "Day" becomes
// "42_Day" and stays so even if the id changes, until ClearKeyCaches runs.
std::string LocalUserProfile::MakeKey(std::string_view key) {
    auto& caches = KeyCaches();
    if (const auto found = caches.find(std::string(key)); found != caches.end())
        return found->second;
    const std::int32_t id = UserProfile::Inst().id();
    // The plain key is returned but not cached, so the same key gets its prefix once the id is
    // set.
    if (id == 0) {
        engine::Log::Error("Id is not set " + std::string(key));
        return std::string(key);
    }
    std::string made = std::to_string(id) + "_" + std::string(key);
    caches.emplace(std::string(key), made);
    return made;
}

void LocalUserProfile::ClearKeyCaches() {
    KeyCaches().clear();
}

// Stored days are compared with today's as text, so the records must all be written in this one
// format. A changed format would make each stored day look like a different one and set off the
// resets.
std::string LocalUserProfile::DayText(engine::DateTime time) {
    return time.ToString(kDayFormat);
}

// Needs the player's id, because the keys it reads are built from it. It can run again for another
// player: the chest and plane loaders empty their containers first.
void LocalUserProfile::ImportLocalUserData() {
    _storeDay = Text("StoreDay");
    _day = Text("Day");
    _eventDay = Text("EventDay");
    LoadNewUnlockPlanes();
    _isControlPad = Flag("IsControlPad");
    // LocalSettings does not store the scheme itself, so it has to be handed over here after each
    // import.
    ProfileMgr::LocalSettings()->SetIsControlPad(_isControlPad);
    _isRevertY = Flag("IsRevertY");
    _isOpenDFM = Flag("OpenDFM");
    _isEnterLeague = Flag("IsEnterLeague");
    _isInLeague = Flag("IsInLeague");
    _isSeasonReset = Flag("IsSeasonReset");
    const std::string monthlyHint = Text(kMonthlyHint);
    RefreshIAPPackHint();
    // True when the stored day is not today. A player without a record gets true; after
    // SetIsMonthlyHintShown has run, an import on the same day gives false and one on the next day
    // gives true.
    _isMonthlyHintShown = monthlyHint != DayText(engine::DateTime::Now());
    LoadChoosePlane();
    // Runs after LoadChoosePlane because a new week calls ClearChoosePlane; in the other order the
    // load would come after the clearing.
    CheckIfEnterNewDate();
    LoadBattleChestSlots();
    LoadRedirectBulletins();
    // Set last, so if a step above throws, Save still holds back the half-loaded records.
    _imported = true;
}

void LocalUserProfile::Save() {
    // Before the import the maps hold only defaults: writing them would wipe the stored records,
    // for instance when the game goes to the background in the middle of a login.
    if (_imported) {
        SaveChoosePlane();
        SaveBattleChestSlots();
    }
    // Runs before the import too, because setters may already have written values that need
    // flushing.
    _prefs.Save();
}

void LocalUserProfile::LoadNewUnlockPlanes() {
    _newUnlockPlane.clear();
    if (const auto list = ParseList(_prefs.GetString(kNewUnlockPlane, "[]"))) {
        for (const engine::Value& code : *list)
            _newUnlockPlane.push_back(code.ToString());
    }
}

void LocalUserProfile::LoadBattleChestSlots() {
    _mapGotChest.clear();
    // An entry that cannot be converted ends the reading, but slots read before it stay in the map
    // and the import goes on.
    try {
        const auto parsed = engine::Json::TryParse(Text(Key_BattleChestEtc));
        if (const auto slots = parsed ? parsed->AsDict() : nullptr) {
            for (const auto& [slotId, missionId] : *slots)
                _mapGotChest[slotId] = missionId.ToInt32();
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("宝箱槽位信息出错!") + error.what());
    }
}

void LocalUserProfile::LoadRedirectBulletins() {
    _checkedRedirectToStoreBulletin = LoadIntList(kRedirectToStoreBulletin);
}

void LocalUserProfile::SetIsControlPad(bool value) {
    _isControlPad = value;
    SetFlag("IsControlPad", value);
    // The settings get the scheme before the broadcast, so a listener that asks them for control
    // places gets those of the new scheme.
    ProfileMgr::LocalSettings()->SetIsControlPad(value);
    Messenger<bool>::Broadcast("MSG_SwitchOperationMode", value);
}
// Field and stored flag change together, so the next import reads back what memory holds. The
// setters below, down to SetIsSeasonReset, keep the same rule.
void LocalUserProfile::SetIsRevertY(bool value) {
    _isRevertY = value;
    SetFlag("IsRevertY", value);
}
void LocalUserProfile::SetIsOpenDFM(bool value) {
    _isOpenDFM = value;
    // The key has no "Is" in front, unlike its neighbours, and must match the one
    // ImportLocalUserData reads.
    SetFlag("OpenDFM", value);
}
void LocalUserProfile::SetIsInLeague(bool value) {
    _isInLeague = value;
    SetFlag("IsInLeague", value);
}
void LocalUserProfile::SetIsEnterLeague(bool value) {
    _isEnterLeague = value;
    SetFlag("IsEnterLeague", value);
}
void LocalUserProfile::SetIsSeasonReset(bool value) {
    _isSeasonReset = value;
    SetFlag("IsSeasonReset", value);
}

// This flag and the others down to IsOpenDrGhost have no field: each call goes to the store, so
// they do not depend on the import.
bool LocalUserProfile::IsChecked1v1() const {
    return Flag("IsChecked1v1");
}
void LocalUserProfile::SetIsChecked1v1(bool value) {
    SetFlag("IsChecked1v1", value);
}
bool LocalUserProfile::IsChecked2v2() const {
    return Flag("IsChecked2v2");
}
void LocalUserProfile::SetIsChecked2v2(bool value) {
    SetFlag("IsChecked2v2", value);
}
bool LocalUserProfile::IsChecked4v4() const {
    return Flag("IsChecked4v4");
}
void LocalUserProfile::SetIsChecked4v4(bool value) {
    SetFlag("IsChecked4v4", value);
}
bool LocalUserProfile::CheckedWeaponOnSaleMsg() const {
    return Flag("CheckedWeaponOnSaleMsg");
}
// ResetAfterNewWeek sets this back to false, as it does the team chat flag, so a check counts for
// the current week only.
void LocalUserProfile::SetCheckedWeaponOnSaleMsg(bool value) {
    SetFlag("CheckedWeaponOnSaleMsg", value);
}
bool LocalUserProfile::CheckedTeamChatPageThisWeek() const {
    return Flag("CheckedTeamChatPageThisWeek");
}
void LocalUserProfile::SetCheckedTeamChatPageThisWeek(bool value) {
    SetFlag("CheckedTeamChatPageThisWeek", value);
}
bool LocalUserProfile::CheckedPremiumPage() const {
    return Flag("CheckedPremiumPage");
}
void LocalUserProfile::SetCheckedPremiumPage(bool value) {
    SetFlag("CheckedPremiumPage", value);
}
bool LocalUserProfile::IsNewUnlockLab() const {
    return Flag("IsNewUnlockLab");
}
void LocalUserProfile::SetIsNewUnlockLab(bool value) {
    SetFlag("IsNewUnlockLab", value);
}
bool LocalUserProfile::GeneralMedalOpen() const {
    return Flag("GeneralMedalOpen");
}
void LocalUserProfile::SetGeneralMedalOpen(bool value) {
    // Stored before the broadcast, so a listener that reads GeneralMedalOpen sees the new value.
    SetFlag("GeneralMedalOpen", value);
    Messenger<std::vector<std::int32_t>>::Broadcast("MSG_RefrehMarkItem", {kPersonProfileMark});
}
bool LocalUserProfile::IsOpenDrGhost() const {
    return Flag("OpenDrGhost");
}
void LocalUserProfile::SetIsOpenDrGhost(bool value) {
    SetFlag("OpenDrGhost", value);
}

// Each season has a key of its own, such as "ChampionsLeagueRwdShow_12" for season 12, so a new
// season starts at false without a reset. The comparison relies on SetFlag storing true as the
// integer 1.
bool LocalUserProfile::GetChampionsRwdCanReceivePopPageShow(std::int32_t seasonId) const {
    const std::string key = "ChampionsLeagueRwdShow_" + std::to_string(seasonId);
    return _prefs.HasKey(key) && _prefs.GetInt(key) == 1;
}
void LocalUserProfile::SetChampionsRwdCanReceivePopPageShow(std::int32_t seasonId) {
    SetFlag("ChampionsLeagueRwdShow_" + std::to_string(seasonId), true);
}

// A player with no stored level counts as level 1.
std::int32_t LocalUserProfile::SeasonManualLevel() const {
    return _prefs.GetInt("SeasonManualLevel", 1);
}
void LocalUserProfile::SetSeasonManualLevel(std::int32_t value) {
    _prefs.SetInt("SeasonManualLevel", value);
}
std::string LocalUserProfile::CurrentPlane() const {
    return _prefs.GetString("CurrentPlane", kDefaultCurrentPlane);
}
void LocalUserProfile::SetCurrentPlane(std::string value) {
    SetText("CurrentPlane", std::move(value));
}
void LocalUserProfile::SetDay(std::string value) {
    // The field is copied before the value is moved into the store; swapping the two lines would
    // leave the field with a moved-from string. The store day, event day and bulletin setters
    // depend on the same order.
    _day = value;
    SetText("Day", std::move(value));
}
void LocalUserProfile::SetStoreDay(std::string value) {
    _storeDay = value;
    SetText("StoreDay", std::move(value));
}
void LocalUserProfile::SetEventDay(std::string value) {
    _eventDay = value;
    SetText("EventDay", std::move(value));
}
// Read on first use rather than in the import. Empty means not read yet, so while no bulletin is
// stored each call looks again.
const std::string& LocalUserProfile::Bulletin() {
    if (_bulletin.empty())
        _bulletin = Text("Bulletin");
    return _bulletin;
}
void LocalUserProfile::SetBulletin(std::string value) {
    _bulletin = value;
    SetText("Bulletin", std::move(value));
}
std::string LocalUserProfile::Tutorial() const {
    return Text("Tutorial");
}
void LocalUserProfile::SetTutorial(std::string value) {
    SetText("Tutorial", std::move(value));
}
std::string LocalUserProfile::Token() const {
    return Text("Token");
}
void LocalUserProfile::SetToken(std::string value) {
    SetText("Token", std::move(value));
}
std::string LocalUserProfile::CareerNewChapter() const {
    return Text("CareerNewChapter");
}
void LocalUserProfile::SetCareerNewChapter(std::string value) {
    SetText("CareerNewChapter", std::move(value));
}
std::string LocalUserProfile::CareerNewLevel() const {
    return Text("CareerNewLevel");
}
void LocalUserProfile::SetCareerNewLevel(std::string value) {
    SetText("CareerNewLevel", std::move(value));
}
std::string LocalUserProfile::OwnAvatar() const {
    return Text("OwnAvatar");
}
void LocalUserProfile::SetOwnAvatar(std::string value) {
    SetText("OwnAvatar", std::move(value));
}
std::string LocalUserProfile::AdShowRecord() const {
    return Text("AdShowRecord");
}
void LocalUserProfile::SetAdShowRecord(std::string value) {
    SetText("AdShowRecord", std::move(value));
}

std::string LocalUserProfile::NewbieDay() const {
    return Text(Tutorial_NewbieDay);
}
// Written once: later calls find the day present and leave it, and stages other than
// kNewbieDayStage are ignored. The day comes from the trusted clock when a TimeManager runs.
void LocalUserProfile::TryRecordNewbieDay(std::int32_t stage) {
    if (stage != kNewbieDayStage || !NewbieDay().empty())
        return;
    SetText(Tutorial_NewbieDay, DayText(TrustedNow()));
}
std::string LocalUserProfile::CompleteStepStr() const {
    return Text(Tutorial_CompletedStep);
}
void LocalUserProfile::SetCompleteStepStr(std::string value) {
    SetText(Tutorial_CompletedStep, std::move(value));
}
const std::vector<std::string>& LocalUserProfile::CompleteSteps() {
    // The optional tells "not read yet" from "read and empty", so an empty or unreadable list is
    // parsed only once.
    if (!_completedSteps) {
        _completedSteps.emplace();
        if (const auto list = ParseList(CompleteStepStr())) {
            for (const engine::Value& step : *list)
                _completedSteps->push_back(step.ToString());
        }
    }
    return *_completedSteps;
}

bool LocalUserProfile::IsNewUnlockPlane(std::string_view planeCode) const {
    return std::find(_newUnlockPlane.begin(), _newUnlockPlane.end(), planeCode) != _newUnlockPlane.end();
}
void LocalUserProfile::AddNewUnlockPlane(const std::string& planeCode) {
    AddNewUnlockPlane(std::vector<std::string>{planeCode});
}
void LocalUserProfile::AddNewUnlockPlane(const std::vector<std::string>& planeCodes) {
    bool added = false;
    for (const std::string& code : planeCodes) {
        // The check sees codes added earlier in the same batch, so "a", "b", "a" adds two entries.
        // The list is written once after the loop, and not at all when nothing is new.
        if (!IsNewUnlockPlane(code)) {
            _newUnlockPlane.push_back(code);
            added = true;
        }
    }
    if (added)
        WriteNewUnlockPlanes();
}
// Takes the plane off the new list once it has been shown. The list is written even when the code
// was not in it.
void LocalUserProfile::ShowPlane(std::string_view planeCode) {
    std::erase(_newUnlockPlane, planeCode);
    WriteNewUnlockPlanes();
}
void LocalUserProfile::WriteNewUnlockPlanes() {
    SaveList(kNewUnlockPlane, _newUnlockPlane);
}

// A slot holds one mission, so a second call for the same slot replaces the first. The whole map
// is stored again each time.
void LocalUserProfile::SetBattleChestSlotMissionID(const std::string& slotId, std::int32_t missionId) {
    _mapGotChest[slotId] = missionId;
    SaveBattleChestSlots();
}
std::int32_t LocalUserProfile::GetBattleChestSlotMissionID(const std::string& slotId) const {
    const auto found = _mapGotChest.find(slotId);
    // A slot without a record gives kNoMission, and the lookup adds no entry that would later be
    // saved.
    return found != _mapGotChest.end() ? found->second : kNoMission;
}
// Writes the form LoadBattleChestSlots reads: one JSON object from slot id to mission id, so slot
// "2" with mission 15 becomes the member "2" with the value 15.
void LocalUserProfile::SaveBattleChestSlots() {
    auto slots = std::make_shared<engine::ValueDict>();
    for (const auto& [slotId, missionId] : _mapGotChest)
        slots->Set(slotId, missionId);
    SetText(Key_BattleChestEtc, engine::Json::Write(engine::Value(slots)));
}

bool LocalUserProfile::IsCheckedRedirectToStoreBulletin(std::int32_t bulletinId) const {
    return std::find(_checkedRedirectToStoreBulletin.begin(), _checkedRedirectToStoreBulletin.end(), bulletinId) !=
           _checkedRedirectToStoreBulletin.end();
}
// A bulletin already recorded is neither added twice nor written again.
void LocalUserProfile::AddCheckedRedirectToStoreBulletin(std::int32_t bulletinId) {
    if (IsCheckedRedirectToStoreBulletin(bulletinId))
        return;
    _checkedRedirectToStoreBulletin.push_back(bulletinId);
    SaveList(kRedirectToStoreBulletin, _checkedRedirectToStoreBulletin);
}

void LocalUserProfile::SetIsMonthlyHintShown(bool value) {
    _isMonthlyHintShown = value;
    // Today is stored whatever the value, which keeps the next import from raising the hint again
    // on the same day. The import compares against the device clock as well, so both places must
    // use the same clock.
    SetText(kMonthlyHint, DayText(engine::DateTime::Now()));
}

void LocalUserProfile::SetIsIAPPackHintShown(bool value) {
    _isIAPPackHintShown = value;
    // Only switching the hint off starts the waiting time. The full time is stored, not just the
    // day, because RefreshIAPPackHint counts seconds.
    if (!value)
        SetText(kLastIAPPackHint, engine::DateTime::Now().ToString());
}

void LocalUserProfile::RefreshIAPPackHint() {
    // A missing or unreadable time counts as 1970, so the elapsed time spans decades. For a real
    // record the hint returns only after more than kIAPPackHintSeconds; exactly that many is not
    // enough.
    const auto shown = engine::DateTime::TryParse(Text(kLastIAPPackHint)).value_or(engine::DateTime::UnixEpoch());
    _isIAPPackHintShown = (engine::DateTime::Now() - shown).TotalSeconds() > kIAPPackHintSeconds;
}

void LocalUserProfile::CheckIfEnterNewDate() {
    // One reading serves both checks, so day and week cannot fall on different sides of midnight.
    const engine::DateTime now = TrustedNow();
    const std::string today = DayText(now);
    // Any difference counts, so a first import without a record and a clock set back also pass for
    // a new day. The week check below works alike.
    if (Text(kLastDay) != today) {
        SetText(kLastDay, today);
        ResetAfterNewDay();
    }
    // Days of one week share the same first day, so going from one day to the next within a week
    // changes only the day record.
    const std::string weekStart = DayText(TimeManager::GetWeekFirstDay(now));
    if (Text(kLastWeekFirstDay) != weekStart) {
        SetText(kLastWeekFirstDay, weekStart);
        ResetAfterNewWeek();
    }
}

void LocalUserProfile::ResetAfterNewDay() {}

// Goes through the setters so that the cleared flags are stored as well; changing memory alone
// would not reach the store.
void LocalUserProfile::ResetAfterNewWeek() {
    SetCheckedWeaponOnSaleMsg(false);
    SetCheckedTeamChatPageThisWeek(false);
    ClearChoosePlane();
}

// The caller picks the key and it shares the player's key space with this class, so it must differ
// from names used here, such as "Day" or "CurrentPlane".
std::string LocalUserProfile::GetCurrentWeapon(std::string_view key, std::string_view defaultWeapon) const {
    return _prefs.GetString(key, defaultWeapon);
}
void LocalUserProfile::SetCurrentWeapon(std::string_view key, std::string weapon, [[maybe_unused]] bool isFree) {
    SetText(key, std::move(weapon));
}

} // namespace Zarn
