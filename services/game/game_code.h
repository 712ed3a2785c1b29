#pragma once

#include <cstdint>

namespace Zarn::Services {

/// The game server's reply codes that its handlers use; the numbers are the client's.
namespace GameCode {
constexpr std::int32_t kOk = 0;
constexpr std::int32_t kForbidden = -40005;
constexpr std::int32_t kUserIdZero = -40099;
constexpr std::int32_t kIdLengthIncorrect = -40098;
constexpr std::int32_t kUserNotExist = -99998;
constexpr std::int32_t kDataError = -99992;
constexpr std::int32_t kSecurityCodeNotExist = -50301;
constexpr std::int32_t kSecurityCodeSamePlatform = -50302;
constexpr std::int32_t kSecurityCodeExpired = -50304;
constexpr std::int32_t kAlreadyRealNameRegister = -50701;
constexpr std::int32_t kFuncUnlock = -50100;
constexpr std::int32_t kPlaneAlreadyOwn = -80101;
constexpr std::int32_t kPlaneNotOwn = -80102;
constexpr std::int32_t kGoodsNotExist = -90101;
} // namespace GameCode

} // namespace Zarn::Services
