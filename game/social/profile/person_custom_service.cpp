/*
 * Runs the support-ticket form: it fills the question drop-down, cleans the typed description,
 * checks the address and description on commit, and sends both with the chosen question to the
 * server. `OnBringIn` and `OnDismiss` each clear the texts, and the selection handler added by the
 * one is removed by the other. The reply comes later and either sets the completed state or shows
 * a tip and keeps the texts. `_instance` lets the static `Editing` reach the live tab.
 */
#include "game/social/profile/person_custom_service.h"

#include "game/core/data/regex_pools.h"
#include "game/net/client.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

std::string Trim(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    // A text of blanks alone must end here, since `substr` throws when given `npos` as its start.
    if (first == std::string::npos)
        return {};
    // Inner blanks stay: " a b \n" has first 1 and last 3, so 3 characters, "a b", are kept.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void Tip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

} // namespace

bool Person_CustomService::Editing() {
    return _instance != nullptr && (!_instance->_privateDetailProperty.Value.empty() ||
                                    !_instance->_privateCommonUsedEmailProperty.Value.empty());
}

// Line breaks go before the filter runs, so they use up none of `kDetailLimit`. Nothing takes
// their place: "a\nb" becomes "ab".
std::string Person_CustomService::ProcessDetailInput(const std::string& text) {
    std::string flat;
    flat.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\r')
            flat += c;
    }
    return Zarn::InputFilter::Filter(flat, kDetailLimit);
}

void Person_CustomService::OnCreate() {
    _instance = this;
    engine::InputField* field = DetailInput.Get();
    if (field == nullptr)
        return;
    const engine::Ref<engine::InputField> ref(field);
    // The handler keeps a `Ref` and asks it again on each change, because the field may be gone by
    // then.
    field->OnValueChanged() += [ref](const std::string& text) {
        engine::InputField* edited = ref.Get();
        if (edited == nullptr)
            return;
        const std::string clean = ProcessDetailInput(text);
        // Written back only when cleaning changed something. Should `SetText` raise the event
        // again, the chain ends as soon as the text comes through unchanged.
        if (clean != text)
            edited->SetText(clean);
    };
}

void Person_CustomService::OnObjectDestroyed() {
    // A newer tab may have registered itself before this one is destroyed; its entry must then
    // stay.
    if (_instance == this)
        _instance = nullptr;
    if (engine::InputField* field = DetailInput.Get())
        field->OnValueChanged().Clear();
    AbstractPage::OnObjectDestroyed();
}

void Person_CustomService::OnBringIn() {
    ResetOA(false);
    InitQuestions();
    _privateItemList.OnItemSelect.Add({this, &Person_CustomService::OnItemSelected});
}

void Person_CustomService::OnDismiss(bool destroyed) {
    _privateItemList.OnItemSelect.Remove({this, &Person_CustomService::OnItemSelected});
    ResetOA(false);
    _privateDropVisibleProperty.SetValue(false);
    AbstractPage::OnDismiss(destroyed);
}

void Person_CustomService::InitQuestions() {
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        auto row = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList);
        row->SetQuestion(Zarn::LanguageManager::GetValue(kQuestions[i]));
        row->SetSelected(false);
    }
    // Needs the loop above to have put row 0 into the list. The mark, `_lastSelected` and the
    // shown question have to agree, as `OnItemSelected` compares against them.
    _lastSelected = _privateItemList.GetItem(0);
    _lastSelected->SetSelected(true);
    _privateCurrentQuestionProperty.SetValue(Zarn::LanguageManager::GetValue(kQuestions[0]));
}

void Person_CustomService::OnTapQuestions() {
    _privateDropVisibleProperty.SetValue(true);
}

void Person_CustomService::OnTapPackUp() {
    _privateDropVisibleProperty.SetValue(false);
}

void Person_CustomService::OnItemSelected(std::shared_ptr<Zarn::ItemContext> row) {
    auto question = std::dynamic_pointer_cast<QuestionItem>(row);
    // A row of another type, or null, fails the cast and is ignored. The row already chosen is
    // skipped too, which leaves the drop-down open.
    if (question && question != _lastSelected) {
        question->SetSelected(true);
        _privateCurrentQuestionProperty.SetValue(question->Question());
        if (_lastSelected)
            _lastSelected->SetSelected(false);
        _lastSelected = question;
        _privateDropVisibleProperty.SetValue(false);
    }
    // Cleared, so that a tap on the row already chosen reaches here again next time.
    if (_privateItemList.SelectedItem)
        _privateItemList.Select(nullptr);
}

void Person_CustomService::OnTapCommit() {
    const std::string email = Trim(_privateCommonUsedEmailProperty.Value);
    // The trimmed text goes back into the property, so the form holds exactly what is checked and
    // sent. The address is tested first: with both fields empty, only its tip appears.
    _privateCommonUsedEmailProperty.SetValue(email);
    if (email.empty())
        return Tip("EmptyEmailAccount");
    if (!Zarn::RegexPools::EmailRegex.IsMatch(email))
        return Tip("IncorrectEmailFormat");
    const std::string detail = Trim(_privateDetailProperty.Value);
    _privateDetailProperty.SetValue(detail);
    if (detail.empty())
        return Tip("DescribeYourReqestTip");
    // Input stays off until the reply, which keeps a second tap from sending the ticket twice.
    PageHepler::SetInputEnabled(false);
    const engine::Ref<Person_CustomService> self(this);
    // The question travels as the text `LanguageManager` gave for it, not as its key from
    // `kQuestions`.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::Request("OALogic:SendTicket",
                              {engine::Value(CurrentQuestion()), engine::Value(detail), engine::Value(email)}),
        [self](const Zarn::JsonRPCResult& reply) {
            // Comes before the test of `self`: the switch is not the tab's own, so input must
            // return even if the tab is gone.
            PageHepler::SetInputEnabled(true);
            if (!self)
                return;
            if (reply.Success())
                self->ResetOA(true);
            else
                Tip(reply.Code() == kRepeatedTicket ? "RepeatRequestTip" : "SubmissionFailed");
        });
}

void Person_CustomService::OnTapThanks() {
    ResetOA(false);
}

// Emptying both texts also makes `Editing` false for this tab. The chosen question is left alone;
// only `InitQuestions` sets it back to the first.
void Person_CustomService::ResetOA(bool complete) {
    _privateDetailProperty.SetValue(std::string());
    _privateCommonUsedEmailProperty.SetValue(std::string());
    _privateCompleteProperty.SetValue(complete);
}

} // namespace ZarnGUI
