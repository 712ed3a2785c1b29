#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZarnGUI {

/// The user agreement and privacy policy in one pop page, in one of several forms: the common
/// guide the player must accept before playing (rejecting quits), the full agreement or policy,
/// the age requirement, the account-login notice with its first-time countdown, and the two
/// steps of an account deletion.
class PopPage_Agreement : public AbstractPage {
public:
    enum class PageTyp : std::int32_t {
        Common = 0,
        Agreement = 1,
        Privacy = 2,
        Mi_Privacy = 3,
        CADPA = 4,
        UnregisterAccount = 5,
        ConfirmUnregister = 6,
        AccountLogin = 7,
    };
    static constexpr int headCntStart = 1000;
    static constexpr int sliceCnt = 500;

    void OnTapSure();
    void OnTapReject();
    void OnTapAgree();
    /// A link of the common guide: its first argument is the link id.
    void OnClickLink(engine::ValueList arguments);
    void OnTapAgreementLink();
    void OnTapPrivacyLink();
    void ShowText(PageTyp pageTyp);
    /// The link table: each outside service's or store's privacy policy on the web, by link id.
    static const std::vector<std::pair<std::string, std::string>>& Links();

    PageTyp CurrentForm() const { return _pageTyp; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Text() const { return _privateTextProperty.Value; }
    int PageIndex() const { return _privatePageIndexProperty.Value; }
    bool ConfirmVisible() const { return _privateConfirmVisibleProperty.Value; }
    std::string ConfirmText() const { return _privateConfirmTextProperty.Value; }
    std::string RejectText() const { return _privateRejectTextProperty.Value; }
    std::string AgreedText() const { return _privateAgreedTextProperty.Value; }
    bool IsInCountdown() const { return _privateIsInCountdownProperty.Value; }
    bool Silence() const { return _privateSilenceProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void StartProgressiveDisplay();
    void AppendSlice();
    /// The type-to-confirm page, with the deletion as its action.
    void ShowDeletionConfirm();
    /// Deletes the account at the account service by the way the player signed in.
    void SendDeletion();
    engine::Routine CoolDownRefresh();
    engine::Routine FitToText();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTextProperty;
    Zarn::Property<std::string> _privateCommonProperty;
    Zarn::IntProperty _privatePageIndexProperty;
    Zarn::BoolProperty _privateConfirmVisibleProperty;
    Zarn::Property<std::string> _privateConfirmTextProperty;
    Zarn::Property<std::string> _privateRejectTextProperty;
    Zarn::Property<std::string> _privateAgreedTextProperty;
    Zarn::BoolProperty _privateIsInCountdownProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    PageTyp _pageTyp = PageTyp::Common;
    /// The form the page was brought in with: a text opened on its own (from the server choice
    /// page) goes back by closing, not into the guide that asks for the agreement again.
    PageTyp _broughtInAs = PageTyp::Common;
    int headCnt = headCntStart;
    std::string originText;
};

} // namespace ZarnGUI
