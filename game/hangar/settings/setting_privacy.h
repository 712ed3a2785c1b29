#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace ZarnGUI {

/// One permission of the permissions tab: its name and whether the system grants it. A tap
/// leads to the system's settings of the application, where the player changes it.
class PrivacySettingItem : public Zarn::ItemContext {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string OpenTxt() const { return _privateOpenTxtProperty.Value; }
    void SetUp(const std::string& permission);
    void Click() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateOpenTxtProperty;
};

/// The settings tab of the runtime permissions the game holds. It is read again whenever the
/// application goes to the background and when it comes back, so that a change made in the
/// system's settings shows on return.
class Setting_Privacy : public AbstractPage {
public:
    static inline const std::vector<std::string> privacyList{"android.permission.WRITE_EXTERNAL_STORAGE"};

    Zarn::Collection<PrivacySettingItem>& ItemList() { return _privateItemList; }
    void UpdatePermissionState();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnPause(bool paused) override;

private:
    Zarn::Collection<PrivacySettingItem> _privateItemList;
};

} // namespace ZarnGUI
