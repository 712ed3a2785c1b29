#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/math/vector.h"
#include "game/data/local/player_prefs_with_key_wrapper.h"
#include "game/data/profiles/iprofile.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zarn {

/// How the game is played on this device: the battle control layout of each control scheme, the
/// hangar's swipe mode, two manoeuvres the player can switch off, automatic quality (all per
/// player), and the music and sound switches (device-wide). A control's place is the text
/// "x, y, size"; the layout is one JSON object of such texts under "CustomPosition", into which
/// the built-in layout fills whatever controls a stored layout lacks.
class LocalSettings : public IProfile {
public:
    static constexpr std::string_view KEY_CustomPosition = "CustomPosition";
    static constexpr std::string_view KEY_SwipeScreen = "SwipeScreen";
    static constexpr std::string_view KEY_BanCobra = "BanCobra";
    static constexpr std::string_view KEY_BanBackflip = "BanBackflip";
    static constexpr std::string_view KEY_AutoSwitchQuality = "AutoSwitchQuality";
    static constexpr std::string_view kMusicOn = "MusicOn";
    static constexpr std::string_view kSoundOn = "SoundOn";
    static constexpr std::string_view joyStr = "_Joystick";
    static constexpr std::string_view autoStr = "_Automatic";
    static constexpr int kDefaultSwipeScreen = 1;

    LocalSettings();

    /// The player's id, "_" and the key; "0_" before anyone signs in.
    static std::string MakeKey(std::string_view key);
    static std::string_view GetPositionInfoSuffix(bool isControlPad);

    /// Reads the stored settings again and rebuilds the layout in memory from the stored text.
    void Reload();

    /// Leaves position and size untouched for an unknown control or an empty entry.
    void GetKeyPositionInfo(std::string_view name, engine::Vector2& position, float& size, bool isUserDefault = false,
                            bool inBattle = false) const;
    /// Stores a control's place under the key the current scheme gives it; other names are ignored.
    void SetKeyPositionInfo(std::string_view name, const std::string& info);
    std::string GetCustomPosition(std::string_view customName) const;
    /// Replaces an entry the layout has (never adds one) and stores the whole layout.
    void SetCustomPosition(std::string_view customName, const std::string& info);
    const engine::ValueDict& GetCustomPositionDic() const { return *_customPositionDic; }
    const std::string& CustomPositionText() const { return _customPosition; }

    bool IsControlPad() const { return _isControlPad; }
    void SetIsControlPad(bool value) { _isControlPad = value; }
    int SwipeScreenType() const { return _swipeScreenType; }
    void SetSwipeScreenType(int value);
    bool BanCobra() const { return _banCobra; }
    void SetBanCobra(bool value);
    bool BanBackflip() const { return _banBackflip; }
    void SetBanBackflip(bool value);
    bool AutoSwitchQuality() const;
    void SetAutoSwitchQuality(bool value) const;

    static bool MusicOn();
    static void SetMusicOn(bool value);
    static bool SoundOn();
    static void SetSoundOn(bool value);

    /// Moves settings kept under the account's user id (older versions) to today's keys, then
    /// reloads, so that the migrated layout is the one in memory.
    void VersionUpgrade(std::string_view accountUserId);

private:
    /// The stored name of a control in the given scheme, or nothing for an unknown control.
    static std::string StoredName(std::string_view name, bool isControlPad);
    static std::shared_ptr<engine::ValueDict> DefaultLayout();
    void DefaultCustomPosition();

    PlayerPrefsWithKeyWrapper _prefs;
    std::string _customPosition;
    std::shared_ptr<engine::ValueDict> _customPositionDic;
    bool _isControlPad = false;
    int _swipeScreenType = kDefaultSwipeScreen;
    bool _banCobra = false;
    bool _banBackflip = false;
};

} // namespace Zarn
