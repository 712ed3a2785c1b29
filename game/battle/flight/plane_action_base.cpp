/*
 * Keeps a plane's own copies of its unit, cannon and missile records in step with the keyed data a
 * battle delivers. Initialisation and updates look up each record by key, and a missing key leaves
 * the current copy alone. Both paths end by loading the plane characters, which are taken from the
 * data in online battles only. Unit records pass through TakePlaneRecord, which also points the
 * unit layer at the plane's copy.
 */
#include "game/battle/flight/plane_action_base.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/flight/weapons/bullet_pool.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"

namespace Zarn {

namespace {

// Gives null when the key is absent, so callers can tell "not sent" from a record to copy.
template <typename T>
std::shared_ptr<T> Record(const engine::ByteDict& parameters, std::uint8_t key) {
    const engine::Value* value = parameters.Find(key);
    return value != nullptr ? value->AsObject<T>() : nullptr;
}

} // namespace

bool PlaneActionBase::IsOnlineBattle() const {
    return GameModeHelper::IsOnlineMode(GameMode);
}

// Copies by value, so later changes to the plane's record never reach the one passed in. A plain
// unit record overwrites just the unit part, and the plane fields keep their values. A null record
// copies nothing but still sets the unit layer's pointer.
void PlaneActionBase::TakePlaneRecord(const std::shared_ptr<Zarn::UnitProperty>& record) {
    if (record) {
        if (const auto* plane = dynamic_cast<const Zarn::PlaneProperty*>(record.get()))
            PlaneProperty = *plane;
        else
            static_cast<Zarn::UnitProperty&>(PlaneProperty) = *record;
    }
    // An alias without ownership: the record lives as long as this component.
    UnitActionBase::UnitProperty = std::shared_ptr<Zarn::UnitProperty>(std::shared_ptr<void>{}, &PlaneProperty);
}

void PlaneActionBase::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    UnitActionBase::InitUnitAction(parameters, unitManager);
    // Has to be set before LoadServerPlaneChars below, which asks IsOnlineBattle and so reads this
    // mode.
    GameMode = static_cast<std::int32_t>(BattleContext::GameMode());
    TakePlaneRecord(Record<Zarn::PlaneProperty>(parameters, CloudMsgKey::UnitProperty));
    if (auto cannon = Record<Zarn::CannonProperty>(parameters, CloudMsgKey::CannonProperty))
        CannonProperty = *cannon;
    if (auto missile = Record<Zarn::MissileProperty>(parameters, CloudMsgKey::MissileProperty))
        MissileProperty = *missile;
    if (const engine::Value* code = parameters.Find(CloudMsgKey::UnitCode))
        PlaneCode = code->ToString();
    const engine::Value* cannonFireId = parameters.Find(CloudMsgKey::CannonFireId);
    LastCannonFireId = cannonFireId != nullptr ? cannonFireId->ToInt16() : 0;
    const engine::Value* missileFireId = parameters.Find(CloudMsgKey::MissileFireId);
    LastMissileFireId = missileFireId != nullptr ? missileFireId->ToInt16() : 0;
    // The names and the speed are derived from the records, so they are read after those have been
    // copied.
    Cannon = CannonProperty.WeaponName;
    Missile = MissileProperty.WeaponName;
    NowSpeed = PlaneProperty.NormalSpeed;
    LoadServerPlaneChars(parameters);
}

void PlaneActionBase::UpdateUnitAction(const engine::ByteDict& parameters) {
    UnitActionBase::UpdateUnitAction(parameters);
    if (auto property = Record<Zarn::PlaneProperty>(parameters, CloudMsgKey::UnitProperty))
        UpdateUnitProperty(property);
    if (auto missile = Record<Zarn::MissileProperty>(parameters, CloudMsgKey::MissileProperty))
        UpdateMissileProperty(*missile);
    if (auto cannon = Record<Zarn::CannonProperty>(parameters, CloudMsgKey::CannonProperty))
        UpdateCannonProperty(*cannon);
    LoadServerPlaneChars(parameters);
}

void PlaneActionBase::LoadPlaneChars(const std::vector<engine::Value>& list) {
    PlaneCharProperty.Load(list);
    // Listeners get a pointer to the live member, not a snapshot. The mode lets the broadcast pass
    // when no HUD is listening.
    if (Manager && Manager->IsMyself)
        Messenger<Zarn::PlaneCharProperty*>::Broadcast("MSG_RefreshPlaneChars", &PlaneCharProperty,
                                                       MessengerMode::DontRequireListener);
}

// Offline, or with absent or empty text, the current characters stay as they are. Text that does
// not parse to a list is logged and likewise changes nothing.
void PlaneActionBase::LoadServerPlaneChars(const engine::ByteDict& parameters) {
    const engine::Value* text = IsOnlineBattle() ? parameters.Find(CloudMsgKey::PlayerPlaneChar) : nullptr;
    if (text == nullptr || text->ToString().empty())
        return;
    const auto parsed = engine::Json::TryParse(text->ToString());
    const auto list = parsed ? parsed->AsList() : nullptr;
    if (!list) {
        engine::Log::Error("the server's plane characters are no list: " + text->ToString());
        return;
    }
    LoadPlaneChars(std::vector<engine::Value>(list->begin(), list->end()));
}

void PlaneActionBase::InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> record) {
    UnitActionBase::InitUnitProperty(record);
    // Comes after the base call so that the unit layer's pointer ends up on this plane's own
    // record, whatever the base did with the one it was given.
    TakePlaneRecord(record);
}

void PlaneActionBase::UpdateUnitProperty(std::shared_ptr<Zarn::UnitProperty> record) {
    UnitActionBase::UpdateUnitProperty(record);
    TakePlaneRecord(record);
}

void PlaneActionBase::CannonFire_Base(UnitActionBase& attacker, const Zarn::CannonProperty& cannonProperty,
                                      engine::Vector3 position, engine::Quaternion rotation, std::int16_t fireId,
                                      bool isLocal) {
    // A point in the unit sphere is read as Euler degrees: (0.6, -0.3, 0.5) tilts the shot by 0.6,
    // -0.3 and 0.5 degrees. Multiplying on the right applies the tilt in the shot's own frame.
    const engine::Quaternion spread = engine::Quaternion::Euler(engine::Random::Shared().InsideUnitSphere());
    BulletMove* bullet = BulletPool::CreatePooled(position, rotation * spread);
    // Without a bullet from the pool the shot is dropped silently.
    if (bullet == nullptr)
        return;
    bullet->InitBullet(attacker, cannonProperty, fireId, isLocal);
}

} // namespace Zarn
