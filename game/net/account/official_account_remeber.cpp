#include "game/net/account/official_account_remeber.h"

#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"

namespace Zarn {
namespace {

std::optional<std::string> DecodeBase64(const std::string& text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0)
            return std::nullopt;
        const auto index = kAlphabet.find(c);
        if (index == std::string_view::npos)
            return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    if (padding > 2 || (text.size() % 4) != 0)
        return std::nullopt;
    return out;
}

} // namespace

void OfficialAccountRemeber::RememberSession(const std::optional<std::string>& token) {
    if (!token || token->empty())
        return;
    engine::ProtectedStore::Set(kSessionName, *token);
}

void OfficialAccountRemeber::RememberUserName(const std::string& userName) {
    engine::Preferences::SetString(kUserNameKey, userName);
    engine::Preferences::Save();
}

std::string OfficialAccountRemeber::GetUserName() {
    return engine::Preferences::GetString(kUserNameKey);
}

std::optional<std::string> OfficialAccountRemeber::GetSession() {
    if (auto token = engine::ProtectedStore::Get(kSessionName); token && !token->empty())
        return token;
    if (!engine::Preferences::HasKey(kSessionName))
        return std::nullopt;
    const auto decoded = DecodeBase64(engine::Preferences::GetString(kSessionName));
    if (!decoded) {
        engine::Log::Error("OfficialAccountRemeber: the stored session does not decode");
        return std::nullopt;
    }
    engine::ProtectedStore::Set(kSessionName, *decoded);
    engine::Preferences::DeleteKey(kSessionName);
    engine::Preferences::Save();
    return decoded->empty() ? std::nullopt : std::optional<std::string>(*decoded);
}

void OfficialAccountRemeber::Clear() {
    engine::ProtectedStore::Delete(kSessionName);
    if (engine::Preferences::HasKey(kSessionName))
        engine::Preferences::DeleteKey(kSessionName);
}

} // namespace Zarn
