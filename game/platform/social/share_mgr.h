#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The device's share kit as the game sees it: links and cards handed to WeChat, QQ or Facebook,
/// and pictures. A desktop has no such kit: `Available` is false and every link share is answered
/// "unavailable" on the spot, so a page that offers a share can say so instead of waiting; a
/// picture is shared there by saving it to the player's pictures folder.
class ShareMgr {
public:
    static constexpr const char* kUnavailable = "unavailable";

    enum class Platform : std::uint8_t { WeChat, QQ, Facebook };
    /// The states a share passes through, as the kit reports them.
    enum class ResponseState : std::uint8_t { Begin = 0, Success = 1, Fail = 2, Cancel = 3, BeginUpload = 4 };
    /// The answer of a share: empty for a share made, else why it was not.
    using Callback = std::function<void(const std::string& failure)>;
    using ShareCallback = std::function<void(ResponseState state)>;
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    /// A sign-in through the kit: success, and the account id on success.
    using LoginCallback = std::function<void(bool success, const std::string& accountId)>;

    /// Logs the kit's answers.
    static inline bool ShowLog = false;

    static bool Available() { return false; }
    /// Whether the kit can sign in or share with the platform: not without the kit.
    static bool IsPlatformSupport(Platform) { return Available(); }
    /// Signs in with the platform's account through the kit. Without the kit nothing happens and
    /// the callback is never called (the login page offers no such button then).
    static void Login(Platform platform, LoginCallback callback);
    /// Cancels the kit's authorisation for QQ, WeChat and Facebook; nothing without the kit.
    static void Logout();
    /// The kit's answer to an authorisation: the account id goes to the pending login. The
    /// platform's authorisation data is never logged.
    static void OnAuthResultHandler(int requestId, ResponseState state, Platform platform, const std::string& userId);
    static void ShareLink(const std::string& link, Platform platform, const Callback& callback);
    /// An invitation page with its title and text; answered as `ShareLink`.
    static void InvitationShareLink(const std::string& link, const std::string& title, const std::string& text,
                                    Platform platform, const Callback& callback);
    /// Shares a picture (JPEG bytes) under a file name. The same bytes shared again reuse the file
    /// saved the first time. The callback hears Success, Fail or Cancel once.
    static void Share(const Bytes& bytes, const std::string& fileName, ShareCallback callback);
    /// The share kit's answer: Success, Fail and Cancel go to the pending callback, which is then
    /// dropped; Begin and BeginUpload change nothing.
    static void OnShareResultHandler(ResponseState state, const std::string& result = {});
    /// Where a desktop keeps the player's pictures: the XDG pictures folder, else ~/Pictures.
    static std::string PicturesFolder();
    /// The saved file of these very bytes, or empty.
    static std::string SavedPath(const Bytes& bytes);

private:
    static void ShareImage(const std::string& path);
};

} // namespace Zarn
