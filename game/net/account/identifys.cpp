#include "game/net/account/identifys.h"

#include "engine/base/digest.h"
#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/device/preferences.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace Zarn {
namespace {

std::string RandomHex128() {
    std::random_device device;
    std::string hex;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 8; ++i) {
        const unsigned word = device();
        for (int shift = 12; shift >= 0; shift -= 4)
            hex.push_back(kDigits[(word >> shift) & 0xF]);
    }
    return hex;
}

// A desktop has no identifier of its own: it is a random one, which the preference store (in
// the data folder) then keeps, so that two data folders are two players.
std::string PlatformDeviceIdentifier() {
    return RandomHex128();
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void Identifys::SetUserId(const std::optional<std::string>& userId) {
    if (!userId) {
        _userId.reset();
    } else {
        std::string trimmed = std::string(engine::NumberParse::Trim(*userId));
        if (trimmed.size() != kUserIdLength)
            throw engine::ArgumentError("UserId长度不对");
        _userId = std::move(trimmed);
    }
    if (engine::Preferences::HasKey(kUserIdKey)) {
        engine::Preferences::DeleteKey(kUserIdKey);
        engine::Preferences::Save();
    }
}

std::optional<std::string> Identifys::UserIdMd5() {
    if (!_userId || _userId->empty())
        return std::nullopt;
    return engine::Digest::ToHex(engine::Digest::Of(engine::Digest::Kind::Md5, *_userId), false);
}

std::optional<std::string> Identifys::DeviceId() {
    if (!_deviceId.empty())
        return _deviceId;
    if (engine::Preferences::HasKey(kDeviceIdKey)) {
        _deviceId = engine::Preferences::GetString(kDeviceIdKey);
        return _deviceId;
    }
    std::string id;
    if (GetDeviceId) {
        if (auto provided = GetDeviceId())
            id = std::move(*provided);
    }
    if (id.empty())
        id = PlatformDeviceIdentifier();
    id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
    if (id.empty() || SameIgnoringCase(id, kSpecialMd5))
        return std::nullopt;
    _deviceId = id;
    engine::Preferences::SetString(kDeviceIdKey, id);
    engine::Preferences::Save();
    return _deviceId;
}

void Identifys::SetDeviceId(const std::string& deviceId) {
    _deviceId = deviceId;
    engine::Preferences::SetString(kDeviceIdKey, deviceId);
    engine::Preferences::Save();
}

std::string Identifys::InstallId() {
    if (!_installId.empty())
        return _installId;
    if (engine::Preferences::HasKey(kInstallIdKey)) {
        _installId = engine::Preferences::GetString(kInstallIdKey);
        return _installId;
    }
    _installId = RandomHex128();
    engine::Preferences::SetString(kInstallIdKey, _installId);
    engine::Preferences::Save();
    return _installId;
}

void Identifys::SetThirdPartAccountId(std::string provider, std::string accountId) {
    _thirdPart = std::move(provider);
    _thirdPartAccountId = std::move(accountId);
}

void Identifys::ResetMemory() {
    _userId.reset();
    _deviceId.clear();
    _installId.clear();
    _thirdPart.clear();
    _thirdPartAccountId.clear();
    _userToken.clear();
}

} // namespace Zarn
