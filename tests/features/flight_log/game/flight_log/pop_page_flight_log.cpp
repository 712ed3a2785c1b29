#include "game/flight_log/pop_page_flight_log.h"

#include "game/flight_log/flight_log_cfg_data.h"
#include "game/flight_log/flight_log_profile.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <memory>

namespace ZarnGUI {

void PopPage_FlightLog::OnCreate() {
    // The reply of a stamp brings "FlightLog" and "Gold" into the user profile.
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_FlightLog::OnBringIn() {
    _privateRefusalProperty.SetValue("");
    Refresh();
}

void PopPage_FlightLog::OnProfileUpdated() {
    Refresh();
}

void PopPage_FlightLog::Refresh() {
    const auto table = Zarn::CfgDataCollection::Get<Zarn::FlightLogCfgData>();
    const std::int32_t stamps = Zarn::ProfileMgr::Get<Zarn::FlightLogProfile>()->Stamps();
    _privateStampsProperty.SetValue(Zarn::LanguageManager::GetValue("FlightLogCount", stamps, table->MaxStamps()));
    _privateHasStampsProperty.SetValue(stamps > 0);
    _privateCanStampProperty.SetValue(stamps < table->MaxStamps());
    // Rows are kept and relabelled; only the ones past the count go.
    while (_privateStampList.Count() > stamps)
        _privateStampList.Remove(_privateStampList.Count() - 1);
    for (std::int32_t stamp = 1; stamp <= stamps; ++stamp) {
        if (_privateStampList.Count() < stamp)
            _privateStampList.Add(std::make_shared<FlightLogStampItem>());
        _privateStampList.GetItem(stamp - 1)->SetLine(
            Zarn::LanguageManager::GetValue("FlightLogStampLine", stamp, table->StampGold()));
    }
}

void PopPage_FlightLog::OnTapStamp() {
    // The reply's keys reach the profiles, and this page refreshes, before the continuation runs.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::Request("FlightLogLogic:Stamp"), [this](const Zarn::JsonRPCResult& reply) {
            _privateRefusalProperty.SetValue(
                reply.Success() ? std::string()
                                : Zarn::LocalizeUtils::GetRequestResult(reply.Code(), reply.ErrorMsg().value_or("")));
        });
}

void PopPage_FlightLog::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
