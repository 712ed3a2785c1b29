#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// How the player logged in last; stored as its integer, so the values never change.
enum class AccountLoginType : std::int32_t {
    Guest = 0,
    Official = 1,
    Facebook = 2,
    AppleId = 3,
    GooglePlay = 4,
    Amazon = 5,
    WeChat = 6,
    QQ = 7,
    SDK = 8,
};

std::string_view AccountLoginTypeName(AccountLoginType type);

/// The stored login type, so that the next start logs in the same way, and the marks of the
/// accounts that have been bound (by user-id hash; never removed).
class AccountLoginTypeMgr {
public:
    static constexpr const char* kLoginTypeKey = "AccountLoginType";
    static constexpr const char* kBindedPrefix = "Binded_";

    static AccountLoginType GetLoginType();
    static void SetLoginType(AccountLoginType type);
    static void Clear();
    static void SetAccountBinded(const std::string& userIdHash);
    static bool IsAccoutBinded(const std::string& userIdHash);
};

} // namespace Zarn
