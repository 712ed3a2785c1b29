/*
 * Holds the upload token and judges whether it is still good; the upload itself only logs an error
 * and returns none. A caller checks IsTokenValid, fetches and sets a new token if needed, then
 * uploads.
 */
#include "game/platform/sdk/cloud_store_mgr.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"

#include <cmath>

namespace Zarn {

void CloudStoreMgr::SetToken(const engine::ValueDict& token) {
    const engine::Value* text = token.Find("token");
    const engine::Value* expire = token.Find("expireAt");
    // A missing or wrongly typed field overwrites the old value too, so a malformed reply cannot
    // leave an earlier token in place.
    Token = text != nullptr && text->Type() == engine::ValueType::String ? text->ToString() : std::string();
    TokenExpire = expire != nullptr && expire->IsNumber() ? expire->ToInt64() : 0;
}

bool CloudStoreMgr::IsTokenValid() const {
    if (Token.empty())
        return false;
    const double now = TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
    // Rounding down keeps the last second: with an expiry of 100, a time of 100.9 still passes and
    // 101.0 does not.
    return static_cast<std::int64_t>(std::floor(now)) <= TokenExpire;
}

std::optional<std::string> CloudStoreMgr::UploadData(const std::vector<std::uint8_t>&, const std::string& key) {
    // No upload client ships for this device: nothing leaves it, and the share by link stops here.
    engine::Log::Error("云存储上传失败:0\nno cloud store client on this device for " + key);
    return std::nullopt;
}

} // namespace Zarn
