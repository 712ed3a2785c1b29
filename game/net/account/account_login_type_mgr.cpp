#include "game/net/account/account_login_type_mgr.h"

#include "engine/device/preferences.h"

namespace Zarn {

std::string_view AccountLoginTypeName(AccountLoginType type) {
    switch (type) {
    case AccountLoginType::Guest:
        return "Guest";
    case AccountLoginType::Official:
        return "Official";
    case AccountLoginType::Facebook:
        return "Facebook";
    case AccountLoginType::AppleId:
        return "AppleId";
    case AccountLoginType::GooglePlay:
        return "GooglePlay";
    case AccountLoginType::Amazon:
        return "Amazon";
    case AccountLoginType::WeChat:
        return "WeChat";
    case AccountLoginType::QQ:
        return "QQ";
    case AccountLoginType::SDK:
        return "SDK";
    }
    return "Guest";
}

AccountLoginType AccountLoginTypeMgr::GetLoginType() {
    return static_cast<AccountLoginType>(engine::Preferences::GetInt(kLoginTypeKey, 0));
}

void AccountLoginTypeMgr::SetLoginType(AccountLoginType type) {
    engine::Preferences::SetInt(kLoginTypeKey, static_cast<int>(type));
    engine::Preferences::Save();
}

void AccountLoginTypeMgr::Clear() {
    engine::Preferences::DeleteKey(kLoginTypeKey);
}

void AccountLoginTypeMgr::SetAccountBinded(const std::string& userIdHash) {
    engine::Preferences::SetInt(kBindedPrefix + userIdHash, 1);
    engine::Preferences::Save();
}

bool AccountLoginTypeMgr::IsAccoutBinded(const std::string& userIdHash) {
    return engine::Preferences::GetInt(kBindedPrefix + userIdHash, 0) != 0;
}

} // namespace Zarn
