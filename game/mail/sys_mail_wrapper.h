#pragma once

#include "engine/base/ordered_dict.h"
#include "game/mail/sys_mail.h"

#include <memory>
#include <string>

namespace Zarn {

/// What the player reads of a system mail. A title or text may be a language-text key ("MT_",
/// "MC_"), and a text beginning "@@:" is a JSON object whose "key" names a kind of mail that is
/// written from its data in the player's language.
class SysMailWrapper {
public:
    static constexpr const char* kWrappedPrefix = "@@:";

    explicit SysMailWrapper(std::shared_ptr<SysMail> mail);

    std::string GetMailTitle() const;
    std::string GetMailContent() const;

    std::shared_ptr<SysMail> rawMail;
    bool isWrapped = false;
    engine::ValueDict wrappedDic;

private:
    std::string Key() const;
    std::string Text(const char* key) const;
};

} // namespace Zarn
