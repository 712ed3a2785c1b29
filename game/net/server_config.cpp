/*
 * Keeps one endpoint per server region and builds the rating, promotion and invitation links from
 * it. The table is filled from `SealedSettings` on first access; `SetUrl` overwrites entries and
 * `Reset` puts the built-in ones back. The link builders go through `Url`, so an endpoint set for
 * the current region changes their links as well.
 */
#include "game/net/server_config.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/data/config/sealed_settings.h"

namespace Zarn {
namespace {

// Drops every trailing slash: "a//" becomes "a", and a text of slashes alone becomes empty.
std::string Trimmed(std::string address) {
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // replaced again. `what` must not be empty, or the loop would never end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::map<ServerRegion, std::string>& ServerConfig::Table() {
    static std::map<ServerRegion, std::string> table;
    static bool filled = false;
    if (!filled) {
        // Set once and never cleared, so a table emptied later is not refilled here; `Reset` has
        // to assign the entries itself.
        filled = true;
        const std::string endpoint = Trimmed(SealedSettings::Http()) + kPath;
        table = {{ServerRegion::Global, endpoint}, {ServerRegion::China, endpoint}};
    }
    return table;
}

std::string ServerConfig::Url() {
    const auto endpoint = GetUrl(GameConfig::Region());
    // Reached when the current region has no entry in the table, since only Global and China are
    // ever filled.
    if (!endpoint)
        throw engine::InvalidOperationError("ServerConfig Url 未配置");
    return *endpoint;
}

std::optional<std::string> ServerConfig::GetUrl(ServerRegion region) {
    const auto& table = Table();
    const auto it = table.find(region);
    return it == table.end() ? std::nullopt : std::optional(it->second);
}

// The endpoint is stored as given, with no trimming and no `kPath` added, so callers pass it
// complete. An unknown region name is logged and changes nothing.
void ServerConfig::SetUrl(const std::string& regionName, const std::string& endpoint) {
    if (regionName == "Global")
        Table()[ServerRegion::Global] = endpoint;
    else if (regionName == "China")
        Table()[ServerRegion::China] = endpoint;
    else
        engine::Log::Error("ServerConfig.SetUrl: no region named " + regionName);
}

void ServerConfig::SetUrl(const std::string& endpoint) {
    Table()[ServerRegion::Global] = endpoint;
    Table()[ServerRegion::China] = endpoint;
}

void ServerConfig::Reset() {
    Table().clear();
    const std::string endpoint = Trimmed(SealedSettings::Http()) + kPath;
    Table() = {{ServerRegion::Global, endpoint}, {ServerRegion::China, endpoint}};
}

std::string ServerConfig::RateUrl(const std::string& packageIdentifier) {
    // Every "index" in the endpoint is swapped, so "a/index.php" gives "a/redirect.php?type=rate"
    // and so on. The endpoint must have no query of its own, as the "?" is added here.
    return ReplaceAll(Url(), "index", "redirect") + "?type=rate&platform=" + GameConfig::PlatformName() +
           "&channelId=" + GameConfig::ChannelId() + "&identifier=" + packageIdentifier;
}

std::string ServerConfig::GetPromotionUrl(const std::string& product) {
    return ReplaceAll(Url(), "index", "Promotion") + "?channelId=" + GameConfig::ChannelId() + "&p=" + product;
}

std::string ServerConfig::GetInvitationUrl(const std::string& code, const std::string& inviter,
                                           const std::string& shareType, const std::string& packageIdentifier) {
    return ReplaceAll(Url(), "index", "invitationpage") + "?code=" + code + "&platform=" + GameConfig::PlatformName() +
           "&channelId=" + GameConfig::ChannelId() + "&identifier=" + packageIdentifier + "&fbid=" + FBId +
           "&inviter=" + inviter + "&sharType=" + shareType;
}

} // namespace Zarn
