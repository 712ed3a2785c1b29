/*
 * Keeps a player's control layout, swipe mode and manoeuvre bans in memory and writes changes to
 * them through to the preferences at once. The layout is held twice, as a dictionary for lookups
 * and as the JSON text that gets stored, and the two must change together. Reload reads the text,
 * then DefaultCustomPosition parses it and fills the gaps from kControls, the table that also
 * decides which control names are accepted and how they are stored. Music and sound bypass both
 * the player prefix and the copies in memory.
 */
#include "game/data/local/local_settings.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/player_prefs_jq.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"

#include <array>
#include <utility>

namespace Zarn {
namespace {

// One row of the built-in layout. The position has the same "x, y, size" form as a stored entry,
// so GetKeyPositionInfo can split either with the same code.
struct ControlDefault {
    std::string_view name;
    std::string_view position;
    /// Stored with the scheme's suffix, for both schemes; else under the plain name.
    bool perScheme;
    /// For a plain control: the scheme in which `SetKeyPositionInfo` stores it.
    bool storedWithPad;
};

// The five plain rows give one entry each and the six per-scheme rows give two, so a full layout
// has 17 entries. Renaming a row cuts players off from the place stored under its old name.
constexpr std::array<ControlDefault, 11> kControls{{
    {"Joystick", "240, -168, 1", false, true},
    {"SpeedUp", "-330, 2, 1", false, true},
    {"SpeedDown", "-330, -190, 1", false, true},
    {"ControlPadSpeedUp", "125, 140, 1", false, false},
    {"ControlPadSpeedDown", "125, -140, 1", false, false},
    {"Network", "120, 34, 1", true, false},
    {"SpeedAndAltitude", "-150, 88, 1", true, false},
    {"CannonBtn", "-125, -140, 1", true, false},
    {"MissileBtn", "-125, 140, 1", true, false},
    {"PauseBtn", "-81,-83,1", true, false},
    {"FightStatus", "128,-54, 1", true, false},
}};

const ControlDefault* FindControl(std::string_view name) {
    for (const ControlDefault& control : kControls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

// A switch that was never stored reads as 1, so music and sound start switched on.
bool DeviceSwitch(std::string_view key) {
    return PlayerPrefsJQ::GetInt(key, 1) > 0;
}

} // namespace

LocalSettings::LocalSettings() : _prefs(&LocalSettings::MakeKey) {
    Reload();
}

// The id is read on each call, so with id 42 "BanCobra" becomes "42_BanCobra". The values in
// memory do not follow a change of player until Reload runs.
std::string LocalSettings::MakeKey(std::string_view key) {
    return std::to_string(UserProfile::Inst().id()) + "_" + std::string(key);
}

std::string_view LocalSettings::GetPositionInfoSuffix(bool isControlPad) {
    return isControlPad ? joyStr : autoStr;
}

void LocalSettings::Reload() {
    _customPosition = _prefs.GetString(KEY_CustomPosition);
    // Must follow the read above, because it parses that text into the dictionary.
    DefaultCustomPosition();
    _swipeScreenType = _prefs.GetInt(KEY_SwipeScreen, kDefaultSwipeScreen);
    _banCobra = _prefs.GetBool(KEY_BanCobra, false);
    _banBackflip = _prefs.GetBool(KEY_BanBackflip, false);
}

std::shared_ptr<engine::ValueDict> LocalSettings::DefaultLayout() {
    auto layout = std::make_shared<engine::ValueDict>();
    for (const ControlDefault& control : kControls) {
        if (!control.perScheme) {
            layout->Set(control.name, std::string(control.position));
            continue;
        }
        // "Network" becomes "Network_Joystick" and "Network_Automatic", both starting at "120, 34,
        // 1", so each scheme can then be arranged by itself.
        layout->Set(std::string(control.name) + std::string(joyStr), std::string(control.position));
        layout->Set(std::string(control.name) + std::string(autoStr), std::string(control.position));
    }
    return layout;
}

void LocalSettings::DefaultCustomPosition() {
    const auto defaults = DefaultLayout();
    const auto parsed = engine::Json::TryParse(_customPosition);
    const auto stored = parsed ? parsed->AsDict() : nullptr;
    // Empty, broken or non-object text falls back to the whole built-in layout. This changes
    // memory only; the store gets it with the next SetCustomPosition.
    if (stored == nullptr) {
        _customPositionDic = defaults;
        _customPosition = engine::Json::Write(engine::Value(defaults));
        return;
    }
    bool added = false;
    // Stored entries win and only missing names are added, so a new row in kControls also reaches
    // players who already have a stored layout.
    for (const auto& [name, position] : *defaults) {
        if (!stored->Contains(name)) {
            stored->Set(name, position);
            added = true;
        }
    }
    _customPositionDic = stored;
    if (added)
        _customPosition = engine::Json::Write(engine::Value(stored));
}

// "CannonBtn" gives "CannonBtn_Joystick" or "CannonBtn_Automatic" by scheme, while the plain
// "SpeedUp" stays as it is in both.
std::string LocalSettings::StoredName(std::string_view name, bool isControlPad) {
    const ControlDefault* control = FindControl(name);
    if (control == nullptr)
        return {};
    if (!control->perScheme)
        return std::string(name);
    return std::string(name) + std::string(GetPositionInfoSuffix(isControlPad));
}

void LocalSettings::GetKeyPositionInfo(std::string_view name, engine::Vector2& position, float& size,
                                       bool isUserDefault, bool inBattle) const {
    const ControlDefault* control = FindControl(name);
    if (control == nullptr)
        return;
    // In battle the scheme comes from the player's profile; elsewhere it comes from this object's
    // own flag, which SetIsControlPad can change without touching the profile.
    const bool isControlPad = inBattle ? ProfileMgr::LocalUserProfile()->IsControlPad() : _isControlPad;
    // With isUserDefault set, the place comes from the built-in table and the player's own layout
    // is not consulted.
    const std::string text =
        isUserDefault ? std::string(control->position) : GetCustomPosition(StoredName(name, isControlPad));
    if (text.empty())
        return;
    const auto pieces = DataUtil::ParseFloatList(text, ',');
    constexpr std::size_t kParts = 3;
    // A short entry leaves both outputs as the caller set them. "240, -168, 1" gives position
    // (240, -168) and size 1.
    if (pieces.size() < kParts)
        return;
    position = engine::Vector2(pieces[0], pieces[1]);
    size = pieces[2];
}

void LocalSettings::SetKeyPositionInfo(std::string_view name, const std::string& info) {
    const ControlDefault* control = FindControl(name);
    if (control == nullptr)
        return;
    // A plain control has a single entry for both schemes, so it is written only in the scheme its
    // row names: "SpeedUp" is ignored while the flag is false, and "ControlPadSpeedUp" while it is
    // true.
    if (!control->perScheme && control->storedWithPad != _isControlPad)
        return;
    SetCustomPosition(StoredName(name, _isControlPad), info);
}

std::string LocalSettings::GetCustomPosition(std::string_view customName) const {
    const engine::Value* entry = _customPositionDic->Find(customName);
    return entry != nullptr ? entry->ToString() : std::string();
}

void LocalSettings::SetCustomPosition(std::string_view customName, const std::string& info) {
    // An unknown name changes no entry, yet the layout is still stored below, including defaults
    // filled in by DefaultCustomPosition.
    if (engine::Value* entry = _customPositionDic->Find(customName))
        *entry = info;
    _customPosition = engine::Json::Write(engine::Value(_customPositionDic));
    _prefs.SetString(KEY_CustomPosition, _customPosition);
}

void LocalSettings::SetSwipeScreenType(int value) {
    _swipeScreenType = value;
    _prefs.SetInt(KEY_SwipeScreen, value);
}

void LocalSettings::SetBanCobra(bool value) {
    _banCobra = value;
    _prefs.SetBool(KEY_BanCobra, value);
}

void LocalSettings::SetBanBackflip(bool value) {
    _banBackflip = value;
    _prefs.SetBool(KEY_BanBackflip, value);
}

// Has no copy in memory, so it reads the store each time; a player who never chose gets true.
bool LocalSettings::AutoSwitchQuality() const {
    return _prefs.GetBool(KEY_AutoSwitchQuality, true);
}

void LocalSettings::SetAutoSwitchQuality(bool value) const {
    _prefs.SetBool(KEY_AutoSwitchQuality, value);
}

bool LocalSettings::MusicOn() {
    return DeviceSwitch(kMusicOn);
}

void LocalSettings::SetMusicOn(bool value) {
    // Stored before the broadcast, so a listener that calls MusicOn already gets the new value.
    PlayerPrefsJQ::SetBool(kMusicOn, value);
    Messenger<bool>::Broadcast("SwitchMusic", value);
}

bool LocalSettings::SoundOn() {
    return DeviceSwitch(kSoundOn);
}

// The player's id must be set before this runs, since the layout is written under the key MakeKey
// builds from it. An account id of "77" looks for "77_MusicOn", "77_SoundOn" and
// "77_CustomPosition".
void LocalSettings::VersionUpgrade(std::string_view accountUserId) {
    const std::string prefix = std::string(accountUserId) + "_";
    for (const std::string_view name : {kMusicOn, kSoundOn}) {
        const std::string oldKey = prefix + std::string(name);
        if (!PlayerPrefsJQ::HasKey(oldKey))
            continue;
        // The account's old value replaces the device-wide one, and only exactly 1 counts as on.
        // Deleting the old key keeps a later run from overwriting the player's newer choice.
        PlayerPrefsJQ::SetInt(name, PlayerPrefsJQ::GetInt(oldKey) == 1 ? 1 : 0);
        PlayerPrefsJQ::DeleteKey(oldKey);
    }
    const std::string oldLayout = prefix + std::string(KEY_CustomPosition);
    // Nothing needs reloading here: the music and sound switches are read from the store on each
    // call.
    if (!PlayerPrefsJQ::HasKey(oldLayout))
        return;
    _prefs.SetString(KEY_CustomPosition, PlayerPrefsJQ::GetString(oldLayout));
    PlayerPrefsJQ::DeleteKey(oldLayout);
    // The layout in memory is the one this object read before the move; without reading the moved
    // one, the next SetCustomPosition would write the old layout over it.
    Reload();
}

} // namespace Zarn
