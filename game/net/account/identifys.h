#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zarn {

/// Who the player is on this device, as the requests carry it: the account service's 32-character
/// user id (memory only, set by a successful account login), the device id that keys guest
/// accounts and the game-server login, a random install id, the provider and account id of the
/// current external or guest login, and the user id's hash that names per-account records.
class Identifys {
public:
    static constexpr const char* kUserIdKey = "UserId";
    static constexpr const char* kDeviceIdKey = "DeviceId";
    static constexpr const char* kInstallIdKey = "InstallId";
    static constexpr std::size_t kUserIdLength = 32;
    /// A device id that is never accepted: the hash some devices report for "no identifier".
    static constexpr const char* kSpecialMd5 = "9f89c84a559f573636a47ff8daed0d33";

    static const std::optional<std::string>& UserId() { return _userId; }
    /// Sets the user id (none clears it). Throws `ArgumentError` "UserId长度不对", keeping the old
    /// id, when the trimmed id is not 32 characters long. Drops a "UserId" preference left by
    /// earlier versions.
    static void SetUserId(const std::optional<std::string>& userId);
    /// The lower-case hex MD5 of the user id; none while there is no user id.
    static std::optional<std::string> UserIdMd5();

    /// The device id, made and stored on first use; none when the device offers only the
    /// rejected identifier.
    static std::optional<std::string> DeviceId();
    static void SetDeviceId(const std::string& deviceId);
    static std::string InstallId();

    static const std::string& ThirdPart() { return _thirdPart; }
    static void SetThirdPart(std::string value) { _thirdPart = std::move(value); }
    static const std::string& ThirdPartAccountId() { return _thirdPartAccountId; }
    static void SetThirdPartAccountId(std::string value) { _thirdPartAccountId = std::move(value); }
    static void SetThirdPartAccountId(std::string provider, std::string accountId);
    static const std::string& UserToken() { return _userToken; }
    static void SetUserToken(std::string value) { _userToken = std::move(value); }

    /// An optional provider of the device id, asked before the platform's identifier.
    static inline std::function<std::optional<std::string>()> GetDeviceId;

    /// Forgets what is held in memory (not what is stored); the next reads start from the store.
    static void ResetMemory();

private:
    static inline std::optional<std::string> _userId;
    static inline std::string _deviceId;
    static inline std::string _installId;
    static inline std::string _thirdPart;
    static inline std::string _thirdPartAccountId;
    static inline std::string _userToken;
};

} // namespace Zarn
