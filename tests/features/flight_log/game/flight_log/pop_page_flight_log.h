#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// One stamp of the flight log, as its row shows it.
class FlightLogStampItem : public Zarn::ItemContext {
public:
    /// Bound as "Line": "Stamp 2: 5 gold".
    const std::string& Line() const { return _privateLineProperty.Value; }
    void SetLine(std::string line) { _privateLineProperty.SetValue(std::move(line)); }

private:
    Zarn::Property<std::string> _privateLineProperty;
};

/// The flight log: its stamps out of the table's, a row for each stamp taken, and Stamp, which
/// asks the server for one more. A refused stamp says why in the player's language. The page
/// follows every reply that changes the player's profile.
class PopPage_FlightLog : public AbstractPage {
public:
    void OnTapStamp();
    void OnTapClose() override;

    /// Bound as "Stamps": "Stamps: 2 / 3".
    const std::string& Stamps() const { return _privateStampsProperty.Value; }
    /// Bound as "StampList": one row per stamp taken.
    Zarn::Collection<FlightLogStampItem>& StampList() { return _privateStampList; }
    /// Bound as "HasStamps": whether the list has a row; the empty notice shows while not.
    bool HasStamps() const { return _privateHasStampsProperty.Value; }
    /// Bound as "CanStamp": whether the log has room, which the main action shows.
    bool CanStamp() const { return _privateCanStampProperty.Value; }
    /// Bound as "Refusal": why the last stamp was refused; empty while none was.
    const std::string& Refusal() const { return _privateRefusalProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    void Refresh();

    Zarn::Property<std::string> _privateStampsProperty;
    Zarn::Collection<FlightLogStampItem> _privateStampList;
    Zarn::Property<bool> _privateHasStampsProperty;
    Zarn::Property<bool> _privateCanStampProperty;
    Zarn::Property<std::string> _privateRefusalProperty;
};

} // namespace ZarnGUI
