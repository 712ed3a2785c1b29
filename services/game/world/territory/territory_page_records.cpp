// Which once-a-season pages of the territory war a player has seen ("SyncPageRecord"), answered
// as "PageRecord" at every login: "EO" the season whose opening he acknowledged, "EOTM" the
// season and time he last saw the opening tip ("<season>_<unix seconds>"), "ER" the last season
// he reviewed, "WD" the last season whose world champion he was shown. The client names the
// record; the server writes the season itself, so a client cannot mark a season it has not seen.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/profile_json.h"
#include "services/game/season/manual/sznman_record.h"
#include "services/game/world/territory/territory_war.h"

#include <memory>
#include <string>

namespace Zarn::Services {
namespace {

constexpr const char* kProfileKey = "PageRecordText";

void Answer(GameCall& call, engine::ValueDict record) {
    call.Reply().Set("PageRecord", engine::Value(std::make_shared<engine::ValueDict>(std::move(record))));
}

void SyncPageRecord(GameCall& call) {
    const std::string& key = call.TextArg(0);
    TerritoryWar war(call.Server());
    war.Advance();
    const std::int32_t season = war.SeasonId();
    engine::ValueDict record = ProfileJson::ReadObject(call.Player().profile, kProfileKey);
    if (key == "EO")
        record.Set("EO", season);
    else if (key == "ER" || key == "WD")
        record.Set(key, season - 1);
    else if (key == "EOTM")
        record.Set("EOTM", std::to_string(season) + "_" + std::to_string(war.Now()));
    else if (!SznManRecord::AcknowledgePage(call, key, record))
        Fail(GameCode::kDataError, "no page record \"" + key + "\" is kept");
    ProfileJson::Write(call, kProfileKey, record);
    war.Publish(nullptr);
    Answer(call, std::move(record));
}

void AtLogin(GameCall& call) {
    Answer(call, ProfileJson::ReadObject(call.Player().profile, kProfileKey));
}

const GameMethod kSyncPageRecord("SyncPageRecord", &SyncPageRecord);
const LoginStep kAtLogin(61, &AtLogin);

} // namespace
} // namespace Zarn::Services
