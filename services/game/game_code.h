#pragma once

#include "game/net/rpc_code.h"

#include <cstdint>

namespace Zarn::Services {

/// The game server's reply codes that its handlers use; the numbers are the client's.
namespace GameCode {
constexpr std::int32_t kOk = RPCCode::Success;
constexpr std::int32_t kForbidden = RPCCode::ForbiddenCode;
constexpr std::int32_t kUserIdZero = RPCCode::UserIdZeroCode;
constexpr std::int32_t kIdLengthIncorrect = RPCCode::IdLengthInCorrect;
constexpr std::int32_t kUserNotExist = RPCCode::UserNotExist;
constexpr std::int32_t kDataError = RPCCode::DataError;
constexpr std::int32_t kSecurityCodeNotExist = RPCCode::SecurityCodeNotExist;
constexpr std::int32_t kSecurityCodeSamePlatform = RPCCode::SecurityCodeCanNotUseInSamePlatform;
constexpr std::int32_t kSecurityCodeExpired = RPCCode::SecurityCodeExpired;
constexpr std::int32_t kAlreadyRealNameRegister = RPCCode::AlreadyRealNameRegister;
constexpr std::int32_t kFuncUnlock = RPCCode::FuncUnlock;
constexpr std::int32_t kPlaneAlreadyOwn = RPCCode::PlaneAlreadyOwn;
constexpr std::int32_t kPlaneNotOwn = RPCCode::PlaneNotOwn;
constexpr std::int32_t kGoodsNotExist = RPCCode::GoodsNotExist;
} // namespace GameCode

} // namespace Zarn::Services
