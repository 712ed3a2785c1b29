#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Zarn {

/// The result codes that the channel service writes into its result texts. Their names are
/// texts of the protocol too: a receiver may pass a code's name on as a message.
enum class ChannelSdkCode : std::int32_t {
    CODE_NO_NETWORK = 0,
    CODE_INIT_SUCCESS = 1,
    CODE_INIT_FAIL = 2,
    CODE_UNINIT = 3,
    CODE_LOGIN_SUCCESS = 4,
    CODE_LOGIN_FAIL = 5,
    CODE_LOGIN_CANCEL = 6,
    CODE_LOGIN_TIMEOUT = 7,
    CODE_UNLOGIN = 8,
    CODE_LOGOUT_SUCCESS = 9,
    CODE_LOGOUT_FAIL = 10,
    CODE_LOGOUT_CANCEL = 11,
    CODE_EXIT = 12,
    CODE_QUERYANTIADDICTION_SUCCESS = 29,
    CODE_QUERYANTIADDICTION_FAIL = 30,
    CODE_TAG_ADD_SUC = 31,
    CODE_TAG_ADD_FAIL = 32,
    CODE_TAG_DEL_SUC = 33,
    CODE_TAG_DEL_FAIL = 34,
    CODE_ALIAS_ADD_SUC = 41,
    CODE_ALIAS_ADD_FAIL = 42,
    CODE_ALIAS_REMOVE_SUC = 43,
    CODE_ALIAS_REMOVE_FAIL = 44,
    CODE_PUSH_MSG_RECIEVED = 51,
    CODE_PARAM_ERROR = 52,
    CODE_PARAM_NOT_COMPLETE = 53,
    CODE_SHARE_SUCCESS = 54,
    CODE_SHARE_FAILED = 55,
    CODE_UPDATE_SUCCESS = 56,
    CODE_UPDATE_FAILED = 57,
    CODE_REAL_NAME_REG_SUC = 58,
    CODE_REAL_NAME_REG_FAILED = 59,
    CODE_YYB_LOGINGKICKOUT = 61,
};

/// The channel service answers asynchronously, one stream per kind of result, by calling a
/// named method of a named scene object with a result text "code=..&msg=..[&ext=..]". This
/// registers those receivers and takes the texts apart.
class ChannelSdkUtils {
public:
    /// The result streams a receiver registers for.
    enum class ChannelSdkType : std::int32_t { Init = 0, User = 1, Share = 4 };

    /// Asks the channel service to deliver the stream's results to `functionName` of the scene
    /// object `sceneObject`. A device without the channel service delivers nothing.
    static void registerActionCallback(ChannelSdkType type, const std::string& sceneObject,
                                       const std::string& functionName);

    /// "code", "msg" and, when the text holds "&ext=", "ext". The captures are greedy: the code
    /// runs to the last "&msg=" of its line, the message to the last "&ext=". No text, or one
    /// without that form, gives an empty map.
    static std::map<std::string, std::string> stringToDictionary(const std::optional<std::string>& message);

    /// The "code" of a parsed result as a whole decimal number; none when it is no number.
    static std::optional<std::int32_t> ReadCode(const std::map<std::string, std::string>& result);
};

} // namespace Zarn
