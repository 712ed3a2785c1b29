/*
 * Saves a shared picture into the player's pictures folder and reports the outcome through a
 * callback slot, while link shares are refused on the spot. Share stores its callback, then reuses
 * the file already saved for that byte object or writes a new one, and ends in
 * OnShareResultHandler, which empties the slot and calls back before Share returns. The folder
 * comes from the environment, then from user-dirs.dirs, then falls back to Pictures under the home
 * folder. Login callbacks have a separate slot that answers do not empty. Both slots and the path
 * map are shared by the whole process.
 */
#include "game/platform/social/share_mgr.h"

#include "engine/base/log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Zarn {

namespace {

namespace fs = std::filesystem;

// The one pending share callback. Share fills it and OnShareResultHandler empties it, so a new
// share replaces whatever was still waiting.
ShareMgr::ShareCallback& Handle() {
    static ShareMgr::ShareCallback handle;
    return handle;
}

// The saved file of each distinct picture, by the identity of its bytes (not their contents).
std::map<std::weak_ptr<const std::vector<std::uint8_t>>, std::string,
         std::owner_less<std::weak_ptr<const std::vector<std::uint8_t>>>>&
DataPathMap() {
    // A weak key does not keep the picture's bytes in memory, but it does keep the ownership
    // record. A later picture therefore can never compare equal to the entry of one already freed.
    static std::map<std::weak_ptr<const std::vector<std::uint8_t>>, std::string,
                    std::owner_less<std::weak_ptr<const std::vector<std::uint8_t>>>>
        map;
    return map;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

// The XDG_PICTURES_DIR line of user-dirs.dirs, with $HOME expanded.
std::string FromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset, so .config under the home folder is used then too.
    const fs::path base = config != nullptr && *config != '\0' ? fs::path(config) : fs::path(Home()) / ".config";
    std::ifstream in(base / "user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        constexpr std::string_view key = "XDG_PICTURES_DIR=";
        if (!line.starts_with(key))
            continue;
        std::string value = line.substr(key.size());
        // The length check keeps a lone quote from being taken for both the opening and the
        // closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With HOME=/home/u, "$HOME/Images" loses its five leading characters and becomes
        // /home/u/Images.
        if (value.starts_with("$HOME"))
            value = Home() + value.substr(5);
        // The first matching line decides. A value that is still relative gives empty text, which
        // sends PicturesFolder to its fallback.
        return value.starts_with("/") ? value : std::string();
    }
    return {};
}

} // namespace

namespace {

const char* StateName(ShareMgr::ResponseState state) {
    switch (state) {
    case ShareMgr::ResponseState::Begin:
        return "Begin";
    case ShareMgr::ResponseState::Success:
        return "Success";
    case ShareMgr::ResponseState::Fail:
        return "Fail";
    case ShareMgr::ResponseState::Cancel:
        return "Cancel";
    case ShareMgr::ResponseState::BeginUpload:
        return "BeginUpload";
    }
    return "Begin";
}

const char* PlatformName(ShareMgr::Platform platform) {
    switch (platform) {
    case ShareMgr::Platform::WeChat:
        return "WeChat";
    case ShareMgr::Platform::QQ:
        return "QQ";
    case ShareMgr::Platform::Facebook:
        return "Facebook";
    }
    return "";
}

// Login returns before filling this slot while Available is false, so it stays empty on a desktop.
ShareMgr::LoginCallback& PendingLogin() {
    static ShareMgr::LoginCallback callback;
    return callback;
}

} // namespace

void ShareMgr::Login(Platform, LoginCallback callback) {
    if (!Available())
        return;
    PendingLogin() = std::move(callback);
}

void ShareMgr::Logout() {}

void ShareMgr::OnAuthResultHandler(int requestId, ResponseState state, Platform platform, const std::string& userId) {
    if (ShowLog)
        engine::Log::Info("OnAuthResultHandler : " + std::to_string(requestId) + " " + StateName(state) + " " +
                          PlatformName(platform));
    // The callback stays: a later answer of the kit reaches it too.
    if (const LoginCallback& callback = PendingLogin())
        callback(state == ResponseState::Success, state == ResponseState::Success ? userId : std::string());
}

void ShareMgr::InvitationShareLink(const std::string& link, const std::string&, const std::string&, Platform platform,
                                   const Callback& callback) {
    ShareLink(link, platform, callback);
}

void ShareMgr::ShareLink(const std::string&, Platform, const Callback& callback) {
    // No kit on this device: answer at once, so that no caller waits for a share.
    if (callback)
        callback(kUnavailable);
}

std::string ShareMgr::PicturesFolder() {
    // A relative value is ignored and the next source is tried.
    if (const char* set = std::getenv("XDG_PICTURES_DIR"); set != nullptr && *set == '/')
        return set;
    if (std::string folder = FromUserDirs(); !folder.empty())
        return folder;
    return (fs::path(Home()) / "Pictures").string();
}

std::string ShareMgr::SavedPath(const Bytes& bytes) {
    const auto found = DataPathMap().find(bytes);
    return found != DataPathMap().end() ? found->second : std::string();
}

void ShareMgr::Share(const Bytes& bytes, const std::string& fileName, ShareCallback callback) {
    // Stored before anything else, because each path below answers through OnShareResultHandler,
    // which takes the callback from this slot.
    Handle() = std::move(callback);
    if (!bytes || bytes->empty()) {
        OnShareResultHandler(ResponseState::Fail);
        return;
    }
    // On a repeat the new file name plays no part; the path of the first save is shared again.
    if (const std::string saved = SavedPath(bytes); !saved.empty()) {
        ShareImage(saved);
        return;
    }
    // Only the name's last part is used: a name never leads the file out of the pictures folder.
    const std::string name = fs::path(fileName).filename().string();
    const fs::path folder = PicturesFolder();
    // A name such as "pics/" has an empty last part and becomes plane.jpg; ".." is replaced
    // because it would name the parent folder.
    const fs::path path = folder / (name.empty() || name == ".." ? "plane.jpg" : name);
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffer, so a write that fails only at this point still shows in the fail
    // check below. A file that could not be opened fails the same check.
    out.close();
    const bool saved = !error && !out.fail();
    engine::Log::Info(std::string(saved ? "True" : "False") + " " + path.string());
    if (!saved) {
        engine::Log::Error("The picture could not be saved to " + path.string());
        OnShareResultHandler(ResponseState::Fail);
        return;
    }
    // Recorded only after a good save, so a failed picture is written afresh at the next attempt.
    DataPathMap()[bytes] = path.string();
    ShareImage(path.string());
}

void ShareMgr::ShareImage(const std::string&) {
    // On a desktop the saved picture is the share: the player finds it in the pictures folder.
    OnShareResultHandler(ResponseState::Success);
}

void ShareMgr::OnShareResultHandler(ResponseState state, const std::string& result) {
    if (state != ResponseState::Success && state != ResponseState::Fail && state != ResponseState::Cancel)
        return;
    if (ShowLog) {
        if (state == ResponseState::Cancel)
            engine::Log::Info("share cancel !");
        else if (state == ResponseState::Fail)
            engine::Log::Error("share fail!" + result);
        else
            engine::Log::Info("share successfully - share result :" + result);
    }
    // The callback is taken out and the slot cleared before the call, because the callback may
    // start another share. Clearing afterwards would wipe the callback which that share had just
    // stored. A moved-from function has no guaranteed state, hence the explicit null.
    ShareCallback handle = std::move(Handle());
    Handle() = nullptr;
    if (handle)
        handle(state);
}

} // namespace Zarn
