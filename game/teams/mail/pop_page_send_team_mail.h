#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Where the team's commander or a deputy writes a mail to every member: a title and a text,
/// both cut to their limits as they are typed, checked and filtered when sent. Anyone else who
/// opens it is told that he may not send.
class PopPage_SendTeamMail : public AbstractPage {
public:
    /// The typed texts as they are sent, or the tip that stops the sending.
    struct Draft {
        std::string title;
        std::string content;
        /// The text key of the tip; empty when the mail may go.
        std::string refusal;
    };

    /// The longest title and text, in UTF-16 units: the table's, or 16 and 300 when it gives none.
    static std::int32_t TitleMaxLength();
    static std::int32_t ContentMaxLength();
    /// The send steps' checks: line breaks out of the title, neither empty, emoji as "*",
    /// filtered words refused, both cut to their limits.
    static Draft Prepare(const std::string& title, const std::string& content);

    void OnTapSend();

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& MailTitle() const { return _privateMailTitleProperty.Value; }
    void SetMailTitle(std::string text) { _privateMailTitleProperty.SetValue(std::move(text)); }
    const std::string& MailContent() const { return _privateMailContentProperty.Value; }
    void SetMailContent(std::string text) { _privateMailContentProperty.SetValue(std::move(text)); }
    const std::string& MailReceiver() const { return _privateMailReceiverProperty.Value; }
    /// Send is lit once both the title and the text hold something.
    bool CanSend() const { return _privateCanSendProperty.Value; }
    /// How much of the text's limit is used, as "120 / 300".
    const std::string& ContentCount() const { return _privateContentCountProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnObjectDestroyed() override;

private:
    void OnMailTitleChanged(bool forced);
    void OnMailContentChanged(bool forced);
    void RefreshSendState();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMailTitleProperty;
    Zarn::Property<std::string> _privateMailContentProperty;
    Zarn::Property<std::string> _privateMailReceiverProperty;
    Zarn::BoolProperty _privateCanSendProperty;
    Zarn::Property<std::string> _privateContentCountProperty;
};

} // namespace ZarnGUI
