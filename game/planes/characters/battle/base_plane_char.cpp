/*
 * Switches one character's effect on and off: event calls go through StartOn, while IntervalUpdate
 * polls the condition and the clock. Both paths use AffectAttr to set Active, and the attribute
 * sums and the info object read that flag. A true result from IntervalUpdate tells
 * PlaneCharManager to configure the plane again. The condition must be tested before its count is
 * read, because the test refreshes the count. OnAffecting hands out the object itself, so it must
 * be owned by a shared_ptr.
 */
#include "game/planes/characters/battle/base_plane_char.h"

#include "game/battle/flight/player_plane_action.h"
#include "game/core/time/time_ex.h"
#include "game/core/time/time_manager.h"
#include "game/planes/characters/battle/base_plane_char_condition.h"
#include "game/planes/characters/battle/condition_manager.h"
#include "game/planes/characters/battle/plane_char_manager.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/characters/plane_character.h"

#include <algorithm>
#include <cmath>

namespace Zarn::PlaneChar {

namespace {
constexpr const char* kMeetCountCondition = "T_45";
}

// `row` is already moved from when the body runs, so the body reads the member instead. Value 2
// has to be set before SetCondition, which passes it on as the area. A second value of 0 adds no
// entry.
BasePlaneChar::BasePlaneChar(std::shared_ptr<const Zarn::PlaneCharacter> row, std::int32_t level,
                             PlayerPlaneAction* plane, const PlaneCharacterMiscCfgData& misc)
    : PlaneCharacter(std::move(row)), PlayerPlane(plane) {
    IgnoreTime = PlaneCharacter->Time == 0;
    PlayerChar01Value = PlaneCharacter->GetValue01(level, misc);
    PlayerChar02Value = PlaneCharacter->NeedDispTwoAttr2UI() ? PlaneCharacter->GetValue02(level, misc) : 0.0f;
    CharAffecteds.push_back({PlayerChar01Value, PlaneCharacter->PlaneAttrType});
    if (PlaneCharacter->PlaneAttrType_2 != PlaneAttrType::None && PlayerChar02Value != 0.0f)
        CharAffecteds.push_back({PlayerChar02Value, PlaneCharacter->PlaneAttrType_2});
    SetCondition();
}

void BasePlaneChar::SetCondition() {
    Condition = ConditionManager::GetPlaneCharCondition(PlaneCharacter->ConId, PlayerPlane.Get(), PlayerChar02Value);
}

const std::string& BasePlaneChar::GetCurConId() const {
    return PlaneCharacter->ConId;
}

const std::string& BasePlaneChar::GetFullTypeId() const {
    return PlaneCharacter->CharFullTypeId;
}

bool BasePlaneChar::MAffect2Other() const {
    return PlaneCharacter->PlaneCharDispType == static_cast<std::int32_t>(PlaneCharDispType::SelfAlways_TeamTrigger);
}

const std::string& BasePlaneChar::GetTypeId() const {
    return PlaneCharacter->CharTypeId;
}

std::uint8_t BasePlaneChar::PlaneHashCode() const {
    const PlayerPlaneAction* plane = PlayerPlane.Get();
    return plane != nullptr ? plane->HashCode : 0;
}

std::int32_t BasePlaneChar::GetCurTimeStamp() {
    return TimeManager::Exist() ? static_cast<std::int32_t>(TimeManager::Inst()->ServerTimestamp()) : 0;
}

// Calling this while the effect is on restarts its time and stores the new count. An untimed
// effect leaves EndTime alone.
void BasePlaneChar::AffectAttr() {
    Active = true;
    if (!IgnoreTime)
        EndTime = GetCurTimeStamp() + PlaneCharacter->Time;
    if (Condition)
        MeetCnt = Condition->GetMeetCnt();
}

void BasePlaneChar::CancelAffectAttr() {
    Active = false;
    MeetCnt = 0;
}

void BasePlaneChar::StartOn(std::initializer_list<const char*> conIds) {
    if (std::find(conIds.begin(), conIds.end(), GetCurConId()) != conIds.end())
        AffectAttr();
}

void BasePlaneChar::AffectOnPlane() {
    StartOn({"T_00"});
}

void BasePlaneChar::AffectOnStartGame() {
    StartOn({"T_11", "T_12"});
}

void BasePlaneChar::AffectOnRevive() {
    StartOn({"T_12"});
}

void BasePlaneChar::Die() {
    CancelAffectAttr();
}

bool BasePlaneChar::CalcuActiveTime() {
    if (!Active)
        return false;
    const PlayerPlaneAction* plane = PlayerPlane.Get();
    const bool offline = plane == nullptr || !plane->IsOnlineBattle();
    // A pause is noticed only when this runs, and only outside online battles; online, EndTime is
    // never shifted.
    if (offline && !IgnoreTime) {
        const bool battlePaused = TimeEx::IsPaused();
        if (battlePaused && !paused) {
            PauseTime();
        } else if (!battlePaused && paused) {
            // Active does not change here, but EndTime does, so the result is true and the caller
            // refreshes what depends on it.
            ResumeTime();
            return true;
        }
    }
    if (paused)
        return false;
    // With a start at 1000 and a Time of 5, EndTime is 1005: at 1004 the difference is 1 and the
    // effect stays, at 1005 it is 0 and the effect ends.
    if (EndTime - GetCurTimeStamp() >= 1)
        return false;
    CancelAffectAttr();
    return true;
}

void BasePlaneChar::PauseTime() {
    paused = true;
    pausedTime = GetCurTimeStamp();
}

void BasePlaneChar::ResumeTime() {
    paused = false;
    // Moves the end by the length of the pause: paused at 1002 and resumed at 1012, an end of 1005
    // becomes 1015, so 3 still remain.
    EndTime += GetCurTimeStamp() - pausedTime;
}

bool BasePlaneChar::TimeResult() {
    // An untimed effect must not reach CalcuActiveTime: its EndTime is still 0, which would count
    // as run out.
    return IgnoreTime ? false : CalcuActiveTime();
}

bool BasePlaneChar::IntervalUpdate() {
    if (!Condition)
        return TimeResult();
    if (Condition->MeetConditions()) {
        OnAffecting();
        const bool restartsByTime =
            PlaneCharacter->PlaneCharDispType == static_cast<std::int32_t>(PlaneCharDispType::TriggerEndByTime) &&
            !IgnoreTime;
        // An unchanged count only lets the time run on. A new count, an inactive effect or a timed
        // TriggerEndByTime character falls through and starts again, so the latter's time begins
        // to run down only once the condition fails.
        if (Active && !restartsByTime && MeetCnt == Condition->GetMeetCnt())
            return TimeResult();
        AffectAttr();
        return true;
    }
    if (!Active)
        return false;
    // After the condition fails, a timed effect lasts until its EndTime, while an untimed one ends
    // at this update.
    if (!IgnoreTime)
        return TimeResult();
    CancelAffectAttr();
    return true;
}

void BasePlaneChar::OnAffecting() {
    if (!Condition || !MAffect2Other())
        return;
    const std::uint8_t own = PlaneHashCode();
    // Planes that left are handled once and their list is cleared. The list of planes that meet
    // the condition is kept and offered again at every met update; the receiver ignores repeats.
    for (const auto& other : Condition->GetOutMeetConditionsPlayers())
        if (PlayerPlaneAction* plane = other.Get(); plane != nullptr && plane->PlaneCharMgr)
            plane->PlaneCharMgr->RemovePlaneCharsByOther(own, shared_from_this());
    Condition->ClearOutMeetConditionsPlayers();
    for (const auto& other : Condition->GetMeetConditionsPlayers())
        if (PlayerPlaneAction* plane = other.Get(); plane != nullptr && plane->PlaneCharMgr)
            plane->PlaneCharMgr->AddPlaneCharsByOther(own, shared_from_this());
}

void BasePlaneChar::GetCharSelfAffecteds(PlaneAttrValues& into) const {
    if (!Active)
        return;
    // Uses the condition's current count, not the stored MeetCnt: a value of 0.5 with 3 enemies
    // adds 1.5.
    const float scale =
        Condition && GetCurConId() == kMeetCountCondition ? static_cast<float>(Condition->GetMeetCnt()) : 1.0f;
    for (const CharAffected& affected : CharAffecteds)
        into[affected.AttrType] += affected.AffectValue * scale;
}

engine::Value BasePlaneChar::GetPlaneCharActivedInfo(bool disabled) const {
    engine::Value info = engine::Value::NewDict();
    auto dic = info.AsDict();
    dic->Set("id", GetFullTypeId());
    dic->Set("add", PlayerChar01Value);
    dic->Set("add2", PlayerChar02Value);
    dic->Set("et", EndTime);
    dic->Set("it", IgnoreTime);
    dic->Set("phc", static_cast<std::int32_t>(PlaneHashCode()));
    dic->Set("at", Active);
    if (disabled)
        dic->Set("dis", true);
    if (Condition && GetCurConId() == kMeetCountCondition && !disabled && Active)
        dic->Set("mcnt", Condition->GetMeetCnt());
    return info;
}

} // namespace Zarn::PlaneChar
