#pragma once

#include "game/data/config/game_config.h"

#include <map>
#include <optional>
#include <string>

namespace Zarn {

/// The game-server endpoint of each server region, and the web pages derived from it. At start
/// both regions use the sealed "Http" setting's scheme and host with "/KQ3V27/index.php"; the
/// server-state service may move them at run time.
class ServerConfig {
public:
    static constexpr const char* kPath = "/KQ3V27/index.php";
    /// The social app id invitation pages receive as "fbid".
    static inline std::string FBId = "0";

    /// The endpoint of the build's region; throws `InvalidOperationError` "ServerConfig Url 未配置"
    /// when it has none.
    static std::string Url();
    static std::optional<std::string> GetUrl(ServerRegion region);
    /// The region by its member name ("Global", "China", letter case exact); a name that does not
    /// parse is logged and changes nothing.
    static void SetUrl(const std::string& regionName, const std::string& endpoint);
    static void SetUrl(const std::string& endpoint);
    /// Back to the endpoints of the settings.
    static void Reset();

    static std::string RateUrl(const std::string& packageIdentifier);
    static std::string GetPromotionUrl(const std::string& product);
    static std::string GetInvitationUrl(const std::string& code, const std::string& inviter,
                                        const std::string& shareType, const std::string& packageIdentifier);

private:
    static std::map<ServerRegion, std::string>& Table();
};

} // namespace Zarn
