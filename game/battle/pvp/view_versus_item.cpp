/*
 * Fills one seat's card on the versus screen from a pilot's properties, which come either from the
 * battle room or from a realtime group. Each Setup overload wraps its table in a Reader of three
 * lookups, for text, numbers and flags, so that one Fill serves both sources. Init prepares the
 * seat's side and hint and goes before the pilot is filled in; a computer pilot uses separate seat
 * properties that Init clears. A null table stands for a seat without a pilot.
 */
#include "game/battle/pvp/view_versus_item.h"

#include "engine/text/rich_text.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/realtime_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

namespace {

using Zarn::CloudMsgKey;

constexpr const char* kDefaultAvatar = "1";

// Empty when there is no realtime manager or it has no client id yet; Fill relies on that to tell
// an unknown id from a real one.
std::string OwnClientId() {
    return Zarn::Realtime::RealtimeMgr::Exist() ? Zarn::Realtime::RealtimeMgr::Inst()->ClientId.value_or("")
                                                : std::string();
}

/// Ids may travel as numbers or as text; the card shows either.
std::string AsText(const engine::Value* value) {
    return value == nullptr || value->IsNone() ? std::string() : value->ToString();
}

// An empty code and a code without a sprite both give an empty string.
std::string WeaponSprite(const std::string& code) {
    return code.empty() ? std::string() : Zarn::UIDataUtils::GetWeaponSprite(code).value_or("");
}

} // namespace

void ViewVersusItem::Init(bool isFriend, const std::string& slotHint) {
    _privateIsFriendProperty.SetValue(isFriend);
    _privateVisibleProperty.SetValue(true);
    _privateSlotHintProperty.SetValue(slotHint);
    _privateSeatAvatarProperty.SetValue("");
    _privateSeatNameProperty.SetValue("");
    _privateSeatPlaneProperty.SetValue("");
}

// With the hint "AI", the call-sign "Hawk" and a plane named "Falcon", the name reads "Hawk", the
// plane line "Falcon · AI", and the slot hint is emptied. Without a call-sign the hint stays in
// its own place.
void ViewVersusItem::SeatComputerPilot(const std::string& hint, std::int32_t seat, const std::string& callSign,
                                       const std::string& planeCode) {
    // A named computer pilot says what he is under his call-sign, in the hint's place.
    _privateSlotHintProperty.SetValue(callSign.empty() ? hint : std::string());
    _privateSeatAvatarProperty.SetValue(Zarn::UIDataUtils::GetComputerPilotAvatar(seat));
    _privateSeatNameProperty.SetValue(callSign);
    const std::string plane = planeCode.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(planeCode);
    // Covers a missing plane code as well as a code whose name comes back empty, so the line never
    // starts with a bare separator.
    _privateSeatPlaneProperty.SetValue(plane.empty() ? hint : plane + " · " + hint);
}

void ViewVersusItem::Fill(const Reader* reader) {
    if (reader == nullptr) {
        // Only the flags and the alias type are reset. Avatar, name, medals, plane and weapons
        // keep their last values, so Readying is what tells an empty seat from a filled one.
        _privateIsMyselfProperty.SetValue(false);
        _privateReadyingProperty.SetValue(false);
        _privateIsVipProperty.SetValue(false);
        _privateAliasTypeProperty.SetValue(0);
        return;
    }
    // A pilot who never chose an avatar shows the first one.
    const std::string avatar = reader->text(CloudMsgKey::UserAvatar);
    _privateAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(avatar.empty() ? kDefaultAvatar : avatar));
    _privateAliasProperty.SetValue(engine::RichText::Plain(reader->text(CloudMsgKey::NickName)));
    _privateMedalProperty.SetValue(reader->number(CloudMsgKey::Medal));
    const bool vip = reader->flag(CloudMsgKey::IsVip);
    _privateIsVipProperty.SetValue(vip);
    _privateAliasTypeProperty.SetValue(
        PageHepler::GetAliasType(vip, reader->flag(CloudMsgKey::HasSeasonManualPrivilege)));
    // The raw code is kept beside the texture and the name because OnTapChangePlane hands it to
    // the callback.
    CurPlane = reader->text(CloudMsgKey::Plane);
    _privatePlaneProperty.SetValue(CurPlane.empty() ? std::string() : Zarn::UIDataUtils::GetPlaneTexturePath(CurPlane));
    _privatePlaneNameProperty.SetValue(CurPlane.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(CurPlane));
    const std::string cannon = reader->text(CloudMsgKey::Cannon);
    _privateCannonProperty.SetValue(WeaponSprite(cannon));
    _privateCannonNameProperty.SetValue(cannon.empty() ? std::string() : Zarn::LocalizeUtils::GetWeaponName(cannon));
    const std::string missile = reader->text(CloudMsgKey::Missile);
    _privateMissileProperty.SetValue(WeaponSprite(missile));
    _privateMissileNameProperty.SetValue(missile.empty() ? std::string() : Zarn::LocalizeUtils::GetWeaponName(missile));
    const std::string own = OwnClientId();
    // The check for an empty own id matters: a pilot whose table lacks the client id also reads as
    // empty, and the two would match.
    _privateIsMyselfProperty.SetValue(!own.empty() && reader->text(CloudMsgKey::ClientId) == own);
    // Means that a pilot's data is present; no ready state is read from the table.
    _privateReadyingProperty.SetValue(true);
}

void ViewVersusItem::Setup(const engine::ByteDict* actorProperties) {
    if (actorProperties == nullptr) {
        Fill(nullptr);
    } else {
        const engine::ByteDict& table = *actorProperties;
        // The lookups are given in the order text, number, flag. They hold the table by reference,
        // which is sound because the reader is used only within this call.
        const Reader reader{
            [&table](std::uint8_t key) { return AsText(table.Find(key)); },
            [&table](std::uint8_t key) { return Zarn::RoomTable::Read<std::int32_t>(table, key); },
            [&table](std::uint8_t key) { return Zarn::RoomTable::Read<bool>(table, key); },
        };
        Fill(&reader);
    }
    // A card seated earlier from a group may still hold its callback; a pilot seated from the room
    // cannot change planes.
    OnTapChangePlaneCallBack = {};
    _privateCanChangePlaneProperty.SetValue(false);
}

void ViewVersusItem::TerritoryBattle(const engine::ByteDict* actorProperties, bool isFriend,
                                     const std::string& slotHint) {
    // Init has to come with each seating, as Setup touches neither the side, the visibility nor
    // the hint.
    Init(isFriend, slotHint);
    Setup(actorProperties);
}

void ViewVersusItem::Setup(const engine::ValueDict* groupPlayer, Zarn::GameMode mode,
                           ChangePlaneAction onTapChangePlane) {
    gameMode = mode;
    OnTapChangePlaneCallBack = std::move(onTapChangePlane);
    if (groupPlayer == nullptr) {
        Fill(nullptr);
        _privateCanChangePlaneProperty.SetValue(false);
        return;
    }
    const engine::ValueDict& map = *groupPlayer;
    const Reader reader{
        [&map](std::uint8_t key) { return AsText(GroupExtensions::Find(map, key)); },
        [&map](std::uint8_t key) { return GroupExtensions::Get(map, key, std::int32_t{0}); },
        [&map](std::uint8_t key) { return GroupExtensions::Get(map, key, false); },
    };
    Fill(&reader);
    // Comes after Fill, which works out whether the seat is the local pilot's. Only that seat, and
    // only in the league's group and final stages, offers a change of plane.
    _privateCanChangePlaneProperty.SetValue(
        IsMyself() && (mode == Zarn::GameMode::League_Group || mode == Zarn::GameMode::League_Final));
}

void ViewVersusItem::OnTapChangePlane() {
    // With no callback set, a tap does nothing.
    if (OnTapChangePlaneCallBack)
        OnTapChangePlaneCallBack(CurPlane);
}

} // namespace ZarnGUI
