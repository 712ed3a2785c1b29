#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"

#include <string>

namespace ZarnGUI {

/// The model base of pop pages with one tab button: the active tab and its caption. Derived
/// models take the first argument of `ClickButton` as the tab to show.
class PopPageModel1 : public AbstractModel {
public:
    explicit PopPageModel1(AbstractPage* page);

    virtual void ClickButton(engine::ValueList args);
    virtual void ClickBack();

    int Index() const { return _privateIndexProperty.Value; }
    std::string Button1Text() const { return _privateButton1TextProperty.Value; }

protected:
    Zarn::IntProperty _privateIndexProperty;
    Zarn::Property<std::string> _privateButton1TextProperty;
};

/// Two tab buttons.
class PopPageModel2 : public PopPageModel1 {
public:
    explicit PopPageModel2(AbstractPage* page);
    std::string Button2Text() const { return _privateButton2TextProperty.Value; }

protected:
    Zarn::Property<std::string> _privateButton2TextProperty;
};

/// Three tab buttons.
class PopPageModel3 : public PopPageModel2 {
public:
    explicit PopPageModel3(AbstractPage* page);
    std::string Button3Text() const { return _privateButton3TextProperty.Value; }

protected:
    Zarn::Property<std::string> _privateButton3TextProperty;
};

} // namespace ZarnGUI
