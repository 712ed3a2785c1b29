#pragma once

#include "engine/base/value.h"
#include "engine/scene/ref.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
class PlayerPlaneAction;
}

namespace Zarn::PlaneChar {

class BasePlaneChar;

/// The characters that run on the player's plane in an offline battle, in the plane's slot order,
/// and those that teammates hand to it. Whenever the set of active effects changes the plane's,
/// cannon's and missile's properties are rebuilt with the additions; the plane shows the active
/// list on the HUD. Only the strongest character of a type acts.
class PlaneCharManager {
public:
    /// `slots` are the plane's slot objects ("id", "lv"); rows used only online are left out.
    PlaneCharManager(PlayerPlaneAction* plane, std::int32_t gameMode, const std::vector<engine::Value>& slots);

    bool EffectedByOtherOnce = false;
    bool NeedTriggerOnce = false;
    std::int32_t GameMode = 0;

    void AffectOnPlane();
    void Start();
    void OnRevive();
    void Die();
    /// Whether the plane's properties were rebuilt.
    bool IntervalUpdate();
    void ConfigPlayer();
    /// The additions that act on the plane now: the teammates' strongest, then the own.
    PlaneAttrValues GetAffectCharValues() const;
    std::vector<engine::Value> GetActivatePlaneChars() const;
    PlaneAttrValues GetAffectCharValuesFromTeam() const;
    /// The strongest handed character of each type id; with `includeSelf`, an own character that
    /// is outshone is listed under its id and "_self".
    std::map<std::string, std::shared_ptr<BasePlaneChar>> GetPlaneCharFromTeam(bool includeSelf) const;
    void AddPlaneCharsByOther(std::uint8_t hashCode, const std::shared_ptr<BasePlaneChar>& character);
    void RemovePlaneCharsByOther(std::uint8_t hashCode, const std::shared_ptr<BasePlaneChar>& character);
    void InitPlaneCharsByOther(std::uint8_t hashCode, const std::shared_ptr<BasePlaneChar>& character);
    void TriggerOnStartGameAfter5Sec() { NeedTriggerOnce = true; }
    /// A new running character of the row at that level for this plane; none for an unknown id.
    std::shared_ptr<BasePlaneChar> GetBasePlayeChar(const std::string& fullTypeId, std::int32_t level) const;

    const std::vector<std::shared_ptr<BasePlaneChar>>& Chain() const { return _chain; }

private:
    static constexpr const char* kSelfSuffix = "_self";

    engine::Ref<PlayerPlaneAction> Player;
    /// The own characters in slot order.
    std::vector<std::shared_ptr<BasePlaneChar>> _chain;
    std::vector<std::shared_ptr<BasePlaneChar>> charsFromOther;
    std::map<std::uint8_t, std::vector<std::shared_ptr<BasePlaneChar>>> charAffectedsFromOther;
};

} // namespace Zarn::PlaneChar
