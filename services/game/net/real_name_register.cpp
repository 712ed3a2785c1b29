// "AntiAddictionLogic:RealNameRegister": a legal name and identity-card number for the rules on
// minors. Only a hash of the number is kept; the player's age is read from the birth date the
// number holds. Minor protection stays off on this server's region, so the reply only confirms.
#include "services/core/crypto.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"

#include "game/net/rpc_code.h"

#include <chrono>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::size_t kIdCardLength = 18;
constexpr std::size_t kBirthDateOffset = 6;
constexpr std::int32_t kRealNameQueryFailed = RPCCode::RealNameQueryFailed;

/// The birth date in an identity-card number, or nothing when the number is malformed.
std::optional<std::chrono::year_month_day> BirthDate(const std::string& idCard) {
    if (idCard.size() != kIdCardLength)
        return std::nullopt;
    for (std::size_t i = 0; i < kIdCardLength; ++i) {
        const char c = idCard[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(i == kIdCardLength - 1 && (c == 'X' || c == 'x')))
            return std::nullopt;
    }
    const int year = std::stoi(idCard.substr(kBirthDateOffset, 4));
    const unsigned month = static_cast<unsigned>(std::stoi(idCard.substr(kBirthDateOffset + 4, 2)));
    const unsigned day = static_cast<unsigned>(std::stoi(idCard.substr(kBirthDateOffset + 6, 2)));
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    return date.ok() ? std::optional(date) : std::nullopt;
}

void RealNameRegister(GameCall& call) {
    const std::string& idCard = call.TextArg(0);
    const std::string& realName = call.TextArg(1);
    call.Player();
    const auto birth = BirthDate(idCard);
    if (!birth || realName.empty())
        Fail(kRealNameQueryFailed, "the name or number cannot be verified");
    ServerDatabase& db = call.Server().Database();
    if (db.Scalar("SELECT 1 FROM real_names WHERE user_id = ?1", {call.UserId()}))
        Fail(GameCode::kAlreadyRealNameRegister, "already registered");

    const std::chrono::sys_seconds now{std::chrono::seconds(call.Server().Clock().NowSeconds())};
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
    int age = static_cast<int>(today.year()) - static_cast<int>(birth->year());
    if (today.month() < birth->month() || (today.month() == birth->month() && today.day() < birth->day()))
        --age;
    if (age < 0)
        Fail(kRealNameQueryFailed, "the birth date lies ahead");
    db.Execute("INSERT INTO real_names (user_id, id_card_hash, registered_at) VALUES (?1, ?2, ?3)",
               {call.UserId(), Crypto::Sha256Hex(idCard), call.Server().Clock().NowSeconds()});
    auto state = std::make_shared<engine::ValueDict>();
    state->Set("Open", false);
    state->Set("RN", true);
    state->Set("Age", age);
    call.Reply().Set("AntiAddiction", engine::Value(state));
}

const GameMethod kRealNameRegister("AntiAddictionLogic:RealNameRegister", &RealNameRegister);

} // namespace
} // namespace Zarn::Services
