#pragma once

#include <cstdint>

namespace Zarn {

/// The scramble between a player's id and the number his invitation code spells, so that
/// neighbouring players do not hand out neighbouring codes. It is an affine map over the nine-digit
/// numbers that the code's nine characters hold, and the game server undoes it to find the
/// inviter, which is why this header needs nothing but the standard library. Never change the
/// constants: codes that players have handed out would name someone else.
class InviteCode {
public:
    static constexpr std::int64_t kModulus = 1000000000;
    static constexpr std::int64_t kFactor = 387420489;
    static constexpr std::int64_t kInverse = 513180409;
    static constexpr std::int64_t kOffset = 271828182;

    /// The scrambled number of a player id from 0 to 999999999; any other id gives -1.
    static constexpr std::int32_t Confuse(std::int64_t playerId) {
        if (playerId < 0 || playerId >= kModulus)
            return -1;
        return static_cast<std::int32_t>((playerId * kFactor + kOffset) % kModulus);
    }

    /// The player id a scrambled number stands for; -1 for a number outside the nine digits.
    static constexpr std::int64_t Unconfuse(std::int64_t confused) {
        if (confused < 0 || confused >= kModulus)
            return -1;
        return ((confused - kOffset + kModulus) % kModulus) * kInverse % kModulus;
    }
};

static_assert(InviteCode::kFactor * InviteCode::kInverse % InviteCode::kModulus == 1);
static_assert(InviteCode::Unconfuse(InviteCode::Confuse(123456)) == 123456);

} // namespace Zarn
