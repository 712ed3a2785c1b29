#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// A title over one long text, both given by the caller on every showing.
class PopPage_LongInfo : public AbstractPage {
public:
    void Refresh();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMessageProperty;
};
} // namespace ZarnGUI
