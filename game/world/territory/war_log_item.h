#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One entry of a log shown by day: when it happened and what.
class WarLogSubItem : public Zarn::ItemContext {
public:
    const std::string& Moment() const { return _privateMomentProperty.Value; }
    void SetMoment(std::string text) { _privateMomentProperty.SetValue(std::move(text)); }
    const std::string& Log() const { return _privateLogProperty.Value; }
    void SetLog(std::string text) { _privateLogProperty.SetValue(std::move(text)); }
    /// The icon of a war log entry's kind; the team log leaves it empty, and shows none.
    const std::string& LogTyp() const { return _privateLogTypProperty.Value; }
    void SetLogTyp(std::string value) { _privateLogTypProperty.SetValue(std::move(value)); }

private:
    Zarn::Property<std::string> _privateMomentProperty;
    Zarn::Property<std::string> _privateLogProperty;
    Zarn::Property<std::string> _privateLogTypProperty;
};

/// One day of a log: its date and its entries.
class WarLogItem : public Zarn::ItemContext {
public:
    const std::string& Date() const { return _privateDateProperty.Value; }
    void SetDate(std::string text) { _privateDateProperty.SetValue(std::move(text)); }
    Zarn::Collection<WarLogSubItem>& SubList() { return _privateSubList; }

private:
    Zarn::Property<std::string> _privateDateProperty;
    Zarn::Collection<WarLogSubItem> _privateSubList;
};

} // namespace ZarnGUI
