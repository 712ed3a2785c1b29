/*
 * Lets the player write a mail to the whole team and send it. Typing runs the change handlers,
 * which cut each field to its limit and refresh the counter and the Send state. A tap on Send
 * checks the player's permission and then runs Prepare, which returns the processed text and, if
 * it is refused, the key of the tip to show. Only an accepted draft goes to the server.
 */
#include "game/teams/mail/pop_page_send_team_mail.h"

#include "engine/base/utf16.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

constexpr std::int32_t kDefaultTitleMax = 16;
constexpr std::int32_t kDefaultContentMax = 300;

void ShowTip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color{0, 0, 0, 0});
}

/// Cuts a typed text to its limit, telling the field again when it had to.
void Limit(Zarn::Property<std::string>& text, std::int32_t maxLength) {
    // The length counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two. If setting the cut text raises the change handler again, that pass finds it
    // within the limit and stops.
    if (engine::Utf16::Length(text.Value) > static_cast<std::size_t>(maxLength))
        text.SetValue(engine::Utf16::Truncate(text.Value, static_cast<std::size_t>(maxLength)), true);
}

} // namespace

std::int32_t PopPage_SendTeamMail::TitleMaxLength() {
    const std::int32_t table = Zarn::CfgDataCollection::GetMiscCfgData()->MailTitleMaxLength();
    // A table value below 1 counts as unset: 0 gives 16, while 20 stays 20.
    return table < 1 ? kDefaultTitleMax : table;
}

std::int32_t PopPage_SendTeamMail::ContentMaxLength() {
    const std::int32_t table = Zarn::CfgDataCollection::GetMiscCfgData()->MailContentMaxLength();
    return table < 1 ? kDefaultContentMax : table;
}

// Checks in a fixed order and stops at the first refusal, so the player gets one tip at a time. An
// empty refusal means the draft may be sent; otherwise the draft holds the text as far as it was
// processed.
PopPage_SendTeamMail::Draft PopPage_SendTeamMail::Prepare(const std::string& title, const std::string& content) {
    Draft draft;
    // Newlines go before the test for emptiness, so a title made only of newlines is refused as
    // empty.
    draft.title = Zarn::InputFilter::RemoveNewline(title).value_or("");
    draft.content = content;
    if (draft.title.empty()) {
        draft.refusal = "MailTitleIsNull";
        return draft;
    }
    bool filtered = false;
    draft.title = Zarn::InputFilter::Filter(draft.title, filtered, TitleMaxLength());
    if (filtered) {
        draft.refusal = "MailTitleContainsSensitiveWords";
        return draft;
    }
    if (draft.content.empty()) {
        draft.refusal = "MailContentIsNull";
        return draft;
    }
    // The flag is still false here, since a filtered title has already returned.
    draft.content = Zarn::InputFilter::Filter(draft.content, filtered, ContentMaxLength());
    if (filtered)
        draft.refusal = "MailContentContainsSensitiveWords";
    return draft;
}

void PopPage_SendTeamMail::OnCreate() {
    _privateMailTitleProperty.SetValue("");
    _privateMailContentProperty.SetValue("");
    // Attached after the first values are set, so that setting them does not run the handlers on a
    // page still being created.
    _privateMailTitleProperty.OnChange.Add({this, &PopPage_SendTeamMail::OnMailTitleChanged});
    _privateMailContentProperty.OnChange.Add({this, &PopPage_SendTeamMail::OnMailContentChanged});
}

void PopPage_SendTeamMail::OnObjectDestroyed() {
    _privateMailTitleProperty.OnChange.Remove({this, &PopPage_SendTeamMail::OnMailTitleChanged});
    _privateMailContentProperty.OnChange.Remove({this, &PopPage_SendTeamMail::OnMailContentChanged});
    AbstractPage::OnObjectDestroyed();
}

// Leaves the typed title and content alone, so a draft is still there when the same page object
// comes in again.
void PopPage_SendTeamMail::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("LegionMailTitle"));
    _privateMailReceiverProperty.SetValue(Zarn::LanguageManager::GetValue("AllLegionMember"));
    RefreshSendState();
}

void PopPage_SendTeamMail::OnMailTitleChanged(bool) {
    Limit(_privateMailTitleProperty, TitleMaxLength());
    RefreshSendState();
}

void PopPage_SendTeamMail::OnMailContentChanged(bool) {
    Limit(_privateMailContentProperty, ContentMaxLength());
    RefreshSendState();
}

void PopPage_SendTeamMail::RefreshSendState() {
    // The sending still checks and filters; this only keeps Send unlit while a field is empty.
    const bool title = !Zarn::InputFilter::RemoveNewline(MailTitle()).value_or("").empty();
    _privateCanSendProperty.SetValue(title && !MailContent().empty());
    // Counts the same units as the limit does: 12 units with a limit of 300 show as 12 / 300.
    _privateContentCountProperty.SetValue(std::to_string(engine::Utf16::Length(MailContent())) + " / " +
                                          std::to_string(ContentMaxLength()));
}

void PopPage_SendTeamMail::OnTapSend() {
    const auto team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
    const std::int32_t me = Zarn::UserProfile::Inst().id();
    if (!team->CanSendMail(me)) {
        ShowTip("SendMailPermissionTip");
        return;
    }
    const Draft draft = Prepare(MailTitle(), MailContent());
    // Written back before the refusal is looked at, so the player sees the processed text next to
    // the tip.
    _privateMailTitleProperty.SetValue(draft.title);
    _privateMailContentProperty.SetValue(draft.content);
    if (!draft.refusal.empty()) {
        ShowTip(draft.refusal);
        return;
    }
    const std::int32_t senderTitle = team->GetTeamTitle(me);
    // The page hides right after this call and may be gone when the reply comes, so the callback
    // holds a Ref and asks it again; the tip shows either way.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest(
            "MailLogic:SendTeamMail",
            {engine::Value(draft.title), engine::Value(draft.content), engine::Value(senderTitle)}),
        [page = engine::Ref<PopPage_SendTeamMail>(this)](const Zarn::JsonRPCResult&) {
            ShowTip("MailSentSuccessfully");
            if (PopPage_SendTeamMail* self = page.Get()) {
                // Emptied only on success, so a failed sending leaves the draft in the fields.
                self->_privateMailTitleProperty.SetValue("");
                self->_privateMailContentProperty.SetValue("");
            }
        });
    Hide(true);
}

} // namespace ZarnGUI
