/*
 * Shows the stamp count against the table's maximum and redraws it on each profile message while
 * the page listens. Tapping the stamp only sends the request and keeps the refusal code; the label
 * itself moves through Refresh, which reads the profile and the table afresh.
 */
#include "tests/services/flight_log/game/pop_page_flight_log.h"

#include "tests/services/flight_log/game/flight_log_cfg_data.h"
#include "tests/services/flight_log/game/flight_log_profile.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

namespace ZarnGUI {

void PopPage_FlightLog::OnBringIn() {
    Refresh();
    // The flag keeps the page to one registration when it is brought in again with no dismissal
    // between.
    if (!_listening) {
        Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &PopPage_FlightLog::Refresh});
        _listening = true;
    }
}

void PopPage_FlightLog::OnDismiss(bool destroyed) {
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &PopPage_FlightLog::Refresh});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_FlightLog::Refresh() {
    const auto table = Zarn::CfgDataCollection::Get<Zarn::FlightLogCfgData>();
    const auto log = Zarn::ProfileMgr::Get<Zarn::FlightLogProfile>();
    _privateStampsProperty.SetValue(std::to_string(log->Stamps()) + " / " + std::to_string(table->MaxStamps()));
}

// A successful reply puts the code back to 0, so an earlier refusal does not outlast it.
void PopPage_FlightLog::OnTapStamp() {
    // The reply's "FlightLog" and "Gold" reach the profiles before this runs.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::Request("FlightLogLogic:Stamp"),
        [this](const Zarn::JsonRPCResult& reply) { _refusedCode = reply.Success() ? 0 : reply.Code(); });
}

void PopPage_FlightLog::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
