#include "game/net/account/account_result.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {
namespace {

bool ReadText(const engine::ValueDict& dict, const char* key, std::string& into) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return true;
    if (!value->Is<std::string>())
        return false;
    into = value->Get<std::string>();
    return true;
}

} // namespace

std::optional<AccountResult> AccountResult::Parse(std::string_view body, bool httpError) {
    const auto parsed = engine::Json::TryParse(body);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        return std::nullopt;
    AccountResult result;
    const engine::Value* code = dict->Find("code");
    if (code == nullptr || code->IsNone()) {
        if (httpError)
            return std::nullopt;
    } else {
        const auto value = code->IsInteger() ? code->TryToInt32() : std::nullopt;
        if (!value)
            return std::nullopt;
        result.code = *value;
    }
    if (const engine::Value* msg = dict->Find("msg"); msg != nullptr && !msg->IsNone()) {
        if (msg->Is<std::string>())
            result.msg = msg->Get<std::string>();
        else if (msg->AsDict())
            result.msg = engine::Json::Write(*msg);
        else
            return std::nullopt;
    }
    if (!ReadText(*dict, "userId", result.userId) || !ReadText(*dict, "session", result.session) ||
        !ReadText(*dict, "username", result.username))
        return std::nullopt;
    return result;
}

} // namespace Zarn
