// What the store brings to each login: the festival windows around the server's clock, and the
// records a new account starts with.
#include "services/game/game_call.h"
#include "services/game/login_steps.h"
#include "services/game/profile_json.h"
#include "services/game/store/store_calendar.h"
#include "services/game/store/store_records.h"
#include "services/server_context.h"

namespace Zarn::Services {
namespace {

/// A new account holds a monthly card and a supply box, so that their claims can be played from
/// the first day; its first purchase in the sandbox store brings the first-purchase reward.
void SeedNewAccount(GameCall& call) {
    PlayerRecord& player = call.Player();
    if (player.profile.Contains("IAPRecord"))
        return;
    call.SetProfile("IAPRecord", StoreRecords::NewAccount(call.Server().Clock().NowSeconds()));
    if (!player.profile.Contains("Vip"))
        call.SetProfile("Vip", 0);
}

std::string FestivalTable(std::int64_t nowSeconds) {
    return StoreCalendar::FestivalText(nowSeconds);
}

const LoginStep kSeedNewAccount(0, &SeedNewAccount);
const LoginTable kFestivals("iapFestivalGift", &FestivalTable);

} // namespace
} // namespace Zarn::Services
