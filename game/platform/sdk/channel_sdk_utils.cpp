/*
 * Registers receivers for the channel's result streams and takes the result texts apart. A
 * receiver passes its text to stringToDictionary and the map to ReadCode: "code=4&msg=ok" gives
 * code "4" and msg "ok", then the number 4, CODE_LOGIN_SUCCESS. Both steps report bad input by an
 * empty result.
 */
#include "game/platform/sdk/channel_sdk_utils.h"

#include "game/platform/sdk/channel_sdk_android_binding.h"

#include <charconv>
#include <regex>

namespace Zarn {

void ChannelSdkUtils::registerActionCallback(ChannelSdkType type, const std::string& sceneObject,
                                             const std::string& functionName) {
    ChannelSdkAndroidBinding::RegisterActionResultCallback(static_cast<std::int32_t>(type), sceneObject, functionName);
}

std::map<std::string, std::string> ChannelSdkUtils::stringToDictionary(const std::optional<std::string>& message) {
    std::map<std::string, std::string> result;
    if (!message)
        return result;
    // "." stops at a line break, so the code never spans lines; message and extra may.
    static const std::regex withExt(R"(code=(.*)&msg=([\s\S]*)&ext=([\s\S]*))");
    static const std::regex plain(R"(code=(.*)&msg=([\s\S]*))");
    std::smatch match;
    // The marker alone picks the pattern, with no second try: "code=1&ext=a&msg=b" holds "&ext="
    // but in the wrong place, so the map stays empty.
    if (message->find("&ext=") != std::string::npos) {
        if (std::regex_search(*message, match, withExt)) {
            result["code"] = match[1];
            result["msg"] = match[2];
            result["ext"] = match[3];
        }
    } else if (std::regex_search(*message, match, plain)) {
        result["code"] = match[1];
        result["msg"] = match[2];
    }
    return result;
}

std::optional<std::int32_t> ChannelSdkUtils::ReadCode(const std::map<std::string, std::string>& result) {
    const auto found = result.find("code");
    if (found == result.end() || found->second.empty())
        return std::nullopt;
    const std::string& text = found->second;
    std::int32_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be used up: "4x" stops at the x and gives none, as do a leading space
    // and a number too large for 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return code;
}

} // namespace Zarn
