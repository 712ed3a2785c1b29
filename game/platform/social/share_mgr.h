#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zarn {

/// The device's share kit as the game sees it: links and cards handed to WeChat, QQ or Facebook.
/// A desktop has no such kit: `Available` is false and every share is answered "unavailable" on
/// the spot, so a page that offers a share can say so instead of waiting.
class ShareMgr {
public:
    static constexpr const char* kUnavailable = "unavailable";

    enum class Platform : std::uint8_t { WeChat, QQ, Facebook };
    /// The answer of a share: empty for a share made, else why it was not.
    using Callback = std::function<void(const std::string& failure)>;

    static bool Available() { return false; }
    static void ShareLink(const std::string& link, Platform platform, const Callback& callback);
};

} // namespace Zarn
