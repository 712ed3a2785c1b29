#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The first tab of the settings pop-up: music and sound, the language, renaming, the flight lesson
/// flown again, the account (binding, switching, deletion, the agreement, permissions, device link)
/// and the credits.
/// Five sound taps and then three music taps in a row switch the intranet debugging; any other
/// count of sound taps since the page was made never does.
class Setting_Settings : public AbstractPage {
public:
    static constexpr std::int32_t kDebugSoundTaps = 5;
    static constexpr std::int32_t kDebugMusicTaps = 3;
    static constexpr const char* kIntranetDebugKey = "IsIntranetDebug";

    bool NeedBindAccount() const { return _privateNeedBindAccountProperty.Value; }
    bool LogoutVisible() const { return _privateLogoutVisibleProperty.Value; }
    bool PermissionVisible() const { return _privatePermissionVisibleProperty.Value; }
    bool MusicOn() const { return _privateMusicOnProperty.Value; }
    bool SoundOn() const { return _privateSoundOnProperty.Value; }
    std::string Language() const { return _privateLanguageProperty.Value; }
    bool DeviceLinkVisible() const { return _privateDeviceLinkVisibleProperty.Value; }
    std::int32_t TapSoundCount() const { return tapSoundCnt; }
    std::int32_t TapMusicCount() const { return tapMusicCnt; }

    void ClickMusic();
    void ClickSound();
    void ClickChangeName();
    void ClickLanguage();
    void ClickCredit();
    /// Flies the first battle's lesson again, in its replay form: the lesson is learnt already.
    void ClickTutorial();
    /// Asks to delete the account.
    void OnTapLogout();
    /// Switches the account.
    void OnTapLogOut();
    void OnTapCommonUserGuideTitle();
    void OnTapPrivacySettings();
    void OnTapBinding();
    /// Opens the device-link tab inside the settings pop-up.
    void ClickDeviceLink();
    /// Refreshes the bind, switch-account and permission controls.
    void UpdateBidingButton();
    /// Refreshes the account controls of the settings tab when one is up.
    static void UpdateShownBidingButton();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnBindAccountSuccess() { UpdateBidingButton(); }
    void SwitchIntranetDebug();

    Zarn::BoolProperty _privateNeedBindAccountProperty;
    Zarn::BoolProperty _privateLogoutVisibleProperty;
    Zarn::BoolProperty _privatePermissionVisibleProperty;
    Zarn::BoolProperty _privateMusicOnProperty;
    Zarn::BoolProperty _privateSoundOnProperty;
    Zarn::Property<std::string> _privateLanguageProperty;
    Zarn::BoolProperty _privateDeviceLinkVisibleProperty;
    std::int32_t tapSoundCnt = 0;
    std::int32_t tapMusicCnt = 0;
    bool _listening = false;
};

} // namespace ZarnGUI
