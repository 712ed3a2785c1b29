#pragma once

#include "engine/ui/input_field.h"
#include "game/net/rpc_code.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One kind of question in the customer-service tab's drop-down list.
class QuestionItem : public Zarn::ItemContext {
public:
    bool Selected() const { return _privateSelectedProperty.Value; }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    const std::string& Question() const { return _privateQuestionProperty.Value; }
    void SetQuestion(std::string text) { _privateQuestionProperty.SetValue(std::move(text)); }

private:
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::Property<std::string> _privateQuestionProperty;
};

/// The support ticket of the player's own profile: a kind of question, a description and an
/// address to answer to. Other tabs ask `Editing` before they leave it, so a half-written
/// ticket is not dropped unasked.
class Person_CustomService : public AbstractPage {
public:
    static constexpr std::array<const char*, 5> kQuestions{"AccountIssue", "PaymentIssue", "SuggestionAndFeedback",
                                                           "ReportIssue", "OtherIssue"};
    static constexpr int kDetailLimit = 2000;
    static constexpr std::int32_t kRepeatedTicket = Zarn::TicketCode::Repeated;

    /// A live tab holds a description or an address.
    static bool Editing();
    /// A description as typed: no line breaks, emoji as "*", filtered words masked, at most
    /// 2000 UTF-16 units.
    static std::string ProcessDetailInput(const std::string& text);

    const std::string& CurrentQuestion() const { return _privateCurrentQuestionProperty.Value; }
    bool DropVisible() const { return _privateDropVisibleProperty.Value; }
    bool Complete() const { return _privateCompleteProperty.Value; }
    const std::string& Detail() const { return _privateDetailProperty.Value; }
    void SetDetail(std::string text) { _privateDetailProperty.SetValue(std::move(text)); }
    void SetCommonUsedEmail(std::string text) { _privateCommonUsedEmailProperty.SetValue(std::move(text)); }
    Zarn::Collection<QuestionItem>& ItemList() { return _privateItemList; }

    void OnTapQuestions();
    void OnTapPackUp();
    void OnItemSelected(std::shared_ptr<Zarn::ItemContext> row);
    void OnTapCommit();
    void OnTapThanks();
    void InitQuestions();
    void ResetOA(bool complete);

    engine::Ref<engine::InputField> DetailInput;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;

private:
    static inline Person_CustomService* _instance = nullptr;

    std::shared_ptr<QuestionItem> _lastSelected;
    Zarn::Property<std::string> _privateCommonUsedEmailProperty;
    Zarn::Property<std::string> _privateDetailProperty;
    Zarn::Property<std::string> _privateCurrentQuestionProperty;
    Zarn::BoolProperty _privateDropVisibleProperty;
    Zarn::BoolProperty _privateCompleteProperty;
    Zarn::Collection<QuestionItem> _privateItemList;
};

} // namespace ZarnGUI
