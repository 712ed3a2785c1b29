#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <map>
#include <string>

namespace ZarnGUI {

/// Shown in a feature page's tab area in place of its content while the feature is locked: the
/// feature's icon, name and explanation, and the player level at which it opens.
class FuncLockPage : public AbstractPage {
public:
    struct LockInfo {
        std::string Title;
        std::string LockIcon;
        std::string LockTip;
        int LockLevel = 0;
    };

    FuncLockPage();

    void OnRefresh() override;
    void RefreshPageInfo();

    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string LockHint() const { return _privateLockHintProperty.Value; }
    std::string LockTip() const { return _privateLockTipProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateLockHintProperty;
    Zarn::Property<std::string> _privateLockTipProperty;
    std::map<std::string, LockInfo> lockInfos;
};

} // namespace ZarnGUI
