// What the store brings to each login: the festival windows around the server's clock, and the
// records that stand in for a real-money purchase on a new account.
#include "services/game/game_call.h"
#include "services/game/login_steps.h"
#include "services/game/profile_json.h"
#include "services/game/store/store_calendar.h"
#include "services/game/store/store_records.h"
#include "services/server_context.h"

namespace Zarn::Services {
namespace {

/// A new account holds a monthly card, a supply box and a first purchase, so that their claims
/// can be played; no purchase with real money is ever made here.
void SeedNewAccount(GameCall& call) {
    PlayerRecord& player = call.Player();
    if (player.profile.Contains("IAPRecord"))
        return;
    call.SetProfile("IAPRecord", StoreRecords::NewAccount(call.Server().Clock().NowSeconds()));
    if (!player.profile.Contains("Vip"))
        call.SetProfile("Vip", 0);
    engine::ValueDict etc = ProfileJson::ReadObject(player.profile, "GameEtc");
    etc.Set("BuyIAP", 1);
    ProfileJson::Write(call, "GameEtc", std::move(etc));
}

std::string FestivalTable(std::int64_t nowSeconds) {
    return StoreCalendar::FestivalText(nowSeconds);
}

const LoginStep kSeedNewAccount(0, &SeedNewAccount);
const LoginTable kFestivals("iapFestivalGift", &FestivalTable);

} // namespace
} // namespace Zarn::Services
