/*
 * Turns a system mail into the title and text the player reads. The constructor decides once
 * whether the content is wrapped JSON and keeps the outcome in isWrapped and wrappedDic, which the
 * two getters only read. An unwrapped mail shows its own title and content, looked up as language
 * texts when they carry the key prefixes. A wrapped one is written from its dictionary: two keys
 * map to texts of another name, and the others are joined to the prefix.
 */
#include "game/mail/sys_mail_wrapper.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {

namespace {

constexpr const char* kTitleKeyPrefix = "MT_";
constexpr const char* kContentKeyPrefix = "MC_";
/// Avatar ids of expiry mails count from this one.
constexpr std::int32_t kFirstAvatarId = 201;

} // namespace

SysMailWrapper::SysMailWrapper(std::shared_ptr<SysMail> mail) : rawMail(std::move(mail)) {
    if (rawMail == nullptr || !rawMail->Content.starts_with(kWrappedPrefix))
        return;
    // Skips the prefix: 3 is the length of kWrappedPrefix, so the two must change together.
    const std::string body = rawMail->Content.substr(3);
    const auto parsed = engine::Json::TryParse(body);
    if (!parsed) {
        // isWrapped stays false here, so the getters treat the mail as a plain one and show the
        // content as it came.
        engine::Log::Warning("解析系统邮件错误:" + rawMail->Content + "\n报错:not a JSON text");
        return;
    }
    // Any JSON counts as wrapped, but only an object fills the dictionary; otherwise Key() is
    // empty.
    isWrapped = true;
    if (const auto dict = parsed->AsDict())
        wrappedDic = *dict;
}

std::string SysMailWrapper::Key() const {
    const engine::Value* key = wrappedDic.Find("key");
    return key != nullptr && !key->IsNone() ? key->ToString() : std::string();
}

std::string SysMailWrapper::Text(const char* key) const {
    const engine::Value* value = wrappedDic.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToString() : std::string();
}

std::string SysMailWrapper::GetMailTitle() const {
    if (rawMail == nullptr)
        return {};
    if (!isWrapped) {
        const std::string& title = rawMail->Title;
        return title.starts_with(kTitleKeyPrefix) ? LanguageManager::GetValue(title) : title;
    }
    const std::string key = Key();
    if (key == "SznManTre")
        return LanguageManager::GetValue("MT_AceTreasure");
    if (key == "RecExpPln")
        return LanguageManager::GetValue("MT_RetakePlane");
    return LanguageManager::GetValue(kTitleKeyPrefix + key);
}

std::string SysMailWrapper::GetMailContent() const {
    if (rawMail == nullptr)
        return {};
    if (!isWrapped) {
        const std::string& content = rawMail->Content;
        return content.starts_with(kContentKeyPrefix) ? LanguageManager::GetValue(content) : content;
    }
    const std::string key = Key();
    if (key == "SznManTre")
        return LanguageManager::GetValue("MC_AceTreasure", Text("s"));
    if (key == "RecExpPln")
        return LanguageManager::GetValue("MC_RetakePlane", LocalizeUtils::GetPlaneName(Text("p")));
    if (key == "AvatarExpired") {
        const std::string data = Text("data");
        // The language text takes the avatar's offset from the first id: data "205" gives 205 -
        // 201 = 4.
        const std::int32_t avatar = engine::NumberParse::TryParseInt32(data).value_or(0);
        return LanguageManager::GetValue(kContentKeyPrefix + key, avatar - kFirstAvatarId,
                                         LocalizeUtils::GetAvatarName(data));
    }
    if (key == "AceAcademy")
        return LanguageManager::GetValue(kContentKeyPrefix + key,
                                         LocalizeUtils::FormatStringHighlight(Text("data"), "#23397E"));
    return rawMail->Content;
}

} // namespace Zarn
