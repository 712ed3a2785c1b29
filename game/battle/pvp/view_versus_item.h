#pragma once

#include "engine/base/delegate.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "game/battle/modes/game_mode.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <functional>
#include <string>

namespace ZarnGUI {

/// One player's card on the versus page (and on the territory battle's loading page): avatar,
/// name, medals, plane and weapons, or the hint of an empty seat. A card is filled from a battle
/// room's actor properties or from a realtime group's member map; both carry the same fields
/// under the same key numbers, the group's written as decimal text.
class ViewVersusItem : public Zarn::ItemContext {
public:
    using ChangePlaneAction = engine::Delegate<void(std::string)>;

    void Init(bool isFriend, const std::string& slotHint);
    /// From a room's actor properties; null leaves an empty seat.
    void Setup(const engine::ByteDict* actorProperties);
    void TerritoryBattle(const engine::ByteDict* actorProperties, bool isFriend, const std::string& slotHint);
    /// From a group's member map; null leaves an empty seat. Only the player's own card in the
    /// two later champions stages may change its plane.
    void Setup(const engine::ValueDict* groupPlayer, Zarn::GameMode gameMode, ChangePlaneAction onTapChangePlane);
    void OnTapChangePlane();

    bool IsFriend() const { return _privateIsFriendProperty.Value; }
    std::string Avatar() const { return _privateAvatarProperty.Value; }
    std::string Alias() const { return _privateAliasProperty.Value; }
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    bool IsVip() const { return _privateIsVipProperty.Value; }
    std::int32_t Medal() const { return _privateMedalProperty.Value; }
    std::string Cannon() const { return _privateCannonProperty.Value; }
    std::string CannonName() const { return _privateCannonNameProperty.Value; }
    std::string Missile() const { return _privateMissileProperty.Value; }
    std::string MissileName() const { return _privateMissileNameProperty.Value; }
    std::string Plane() const { return _privatePlaneProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    bool Readying() const { return _privateReadyingProperty.Value; }
    bool Visible() const { return _privateVisibleProperty.Value; }
    void SetVisible(bool value) { _privateVisibleProperty.SetValue(value); }
    engine::Color DisplayColor() const { return _privateDisplayColorProperty.Value; }
    std::string SlotHint() const { return _privateSlotHintProperty.Value; }
    void SetSlotHint(const std::string& value) { _privateSlotHintProperty.SetValue(value); }
    /// A seat that a computer pilot flies: named as one, with a portrait of its own by `seat`.
    /// A seat the room gives a computer pilot: his face, call-sign and plane, and what he is.
    /// Without a call-sign the seat says only what it is.
    void SeatComputerPilot(const std::string& hint, std::int32_t seat, const std::string& callSign = {},
                           const std::string& planeCode = {});
    std::string SeatName() const { return _privateSeatNameProperty.Value; }
    std::string SeatPlane() const { return _privateSeatPlaneProperty.Value; }
    /// The empty seat's portrait: a computer pilot's once one takes it, else none.
    std::string SeatAvatar() const { return _privateSeatAvatarProperty.Value; }
    bool IsMyself() const { return _privateIsMyselfProperty.Value; }
    bool CanChangePlane() const { return _privateCanChangePlaneProperty.Value; }

    Zarn::GameMode gameMode = Zarn::GameMode::Null;
    std::string CurPlane;
    ChangePlaneAction OnTapChangePlaneCallBack;

private:
    /// The fields every card shows, read by key number through `read`.
    struct Reader {
        std::function<std::string(std::uint8_t)> text;
        std::function<std::int32_t(std::uint8_t)> number;
        std::function<bool(std::uint8_t)> flag;
    };
    void Fill(const Reader* reader);

    Zarn::BoolProperty _privateIsFriendProperty;
    Zarn::Property<std::string> _privateAvatarProperty;
    Zarn::Property<std::string> _privateAliasProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::BoolProperty _privateIsVipProperty;
    Zarn::IntProperty _privateMedalProperty;
    Zarn::Property<std::string> _privateCannonProperty;
    Zarn::Property<std::string> _privateCannonNameProperty;
    Zarn::Property<std::string> _privateMissileProperty;
    Zarn::Property<std::string> _privateMissileNameProperty;
    Zarn::Property<std::string> _privatePlaneProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::BoolProperty _privateReadyingProperty;
    Zarn::BoolProperty _privateVisibleProperty;
    Zarn::ColorProperty _privateDisplayColorProperty;
    Zarn::Property<std::string> _privateSlotHintProperty;
    Zarn::Property<std::string> _privateSeatAvatarProperty;
    Zarn::Property<std::string> _privateSeatNameProperty;
    Zarn::Property<std::string> _privateSeatPlaneProperty;
    Zarn::BoolProperty _privateIsMyselfProperty;
    Zarn::BoolProperty _privateCanChangePlaneProperty;
};

} // namespace ZarnGUI
