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
    /// The kind of a war log entry; the team log leaves it as it is.
    std::int32_t LogTyp() const { return _privateLogTypProperty.Value; }
    void SetLogTyp(std::int32_t value) { _privateLogTypProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateMomentProperty;
    Zarn::Property<std::string> _privateLogProperty;
    Zarn::IntProperty _privateLogTypProperty;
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
