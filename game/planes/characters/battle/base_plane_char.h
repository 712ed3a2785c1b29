#pragma once

#include "engine/base/value.h"
#include "engine/scene/ref.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
class PlaneCharacter;
class PlaneCharacterMiscCfgData;
class PlayerPlaneAction;
} // namespace Zarn

namespace Zarn::PlaneChar {

class BasePlaneCharCondition;

/// One attribute addition of a running character.
struct CharAffected {
    float AffectValue = 0.0f;
    PlaneAttrType AttrType = PlaneAttrType::None;
};

/// A plane character running on the player's plane in an offline battle: its values at the
/// slot's level, its condition and whether its effect is on. The battle's events start the event
/// characters; the others follow their condition at every update. A timed effect runs out by the
/// server clock, held while the offline battle is paused.
class BasePlaneChar : public std::enable_shared_from_this<BasePlaneChar> {
public:
    BasePlaneChar(std::shared_ptr<const Zarn::PlaneCharacter> row, std::int32_t level, PlayerPlaneAction* plane,
                  const PlaneCharacterMiscCfgData& misc);

    std::shared_ptr<const Zarn::PlaneCharacter> PlaneCharacter;
    float PlayerChar01Value = 0.0f;
    float PlayerChar02Value = 0.0f;
    std::shared_ptr<BasePlaneCharCondition> Condition;
    bool Active = false;
    std::int32_t EndTime = 0;
    bool IgnoreTime = false;
    std::int32_t MeetCnt = 0;
    std::vector<CharAffected> CharAffecteds;
    engine::Ref<PlayerPlaneAction> PlayerPlane;

    /// Whether the effect started or stopped.
    bool IntervalUpdate();
    void AffectOnPlane();
    void AffectOnStartGame();
    void AffectOnRevive();
    void Die();
    void SetCondition();
    void AffectAttr();
    /// Hands a teammate character to the planes that meet its condition, and takes it back from
    /// those that stopped.
    void OnAffecting();
    void CancelAffectAttr();
    /// Adds the active effect's values into `into` (times the enemy count for "T_45").
    void GetCharSelfAffecteds(PlaneAttrValues& into) const;
    const std::vector<CharAffected>& GetCharSelfAffecteds() const { return CharAffecteds; }

    /// Whether a timed effect ran out or its pause ended.
    bool CalcuActiveTime();
    void PauseTime();
    void ResumeTime();
    static std::int32_t GetCurTimeStamp();
    /// The active-character object that the HUD and the server's list share.
    engine::Value GetPlaneCharActivedInfo(bool disabled) const;
    const std::string& GetCurConId() const;
    const std::string& GetFullTypeId() const;
    /// The character's type, shared by its qualities.
    const std::string& GetTypeId() const;
    /// Acts on the own plane always and on teammates while its condition holds.
    bool MAffect2Other() const;
    std::uint8_t PlaneHashCode() const;

private:
    std::int32_t pausedTime = 0;
    bool paused = false;

    bool TimeResult();
    void StartOn(std::initializer_list<const char*> conIds);
};

} // namespace Zarn::PlaneChar
