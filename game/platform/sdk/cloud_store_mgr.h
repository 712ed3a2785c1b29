#pragma once

#include "engine/base/value.h"
#include "game/core/base/singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The cloud store a picture shared by link is uploaded to: the upload token the game server
/// hands out ("GetUploadToken"), and the upload itself.
class CloudStoreMgr : public Singleton<CloudStoreMgr> {
public:
    /// The key prefix of the game's uploads.
    static constexpr const char* kKeyPrefix = "KQ3/";

    std::string Token;
    std::int64_t TokenExpire = 0;

    /// Takes "token" and "expireAt" from the server's "CloudStoreToken".
    void SetToken(const engine::ValueDict& token);
    /// A token is held and the server time has not passed its expiry (its last second included).
    bool IsTokenValid() const;
    /// Uploads the bytes under the key with the token; the stored key, or none when the upload
    /// failed (logged). A device without the cloud store's upload client uploads nothing.
    std::optional<std::string> UploadData(const std::vector<std::uint8_t>& bytes, const std::string& key);
};

} // namespace Zarn
