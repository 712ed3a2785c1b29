/*
 * Shows the user guide, the agreements, short notices and the account deletion steps in one page
 * that can change its form in place. ShowText sets title, buttons and text for a form, and
 * StartProgressiveDisplay must follow it, since it compares the shown text with the length
 * ShowText stored. AppendSlice then lengthens the text on a timer while FitToText sizes the frame.
 * _pageTyp is the form on show and _broughtInAs the one the page opened with. Deletion passes
 * through two forms and a separate confirmation page before SendDeletion runs.
 */
#include "game/startup/login/pop_page_agreement.h"

#include "engine/device/device_info.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/time/yielders.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/account/user_account_mgr.h"
#include "game/startup/login/account_page_tips.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/login/user_agreement_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ZarnGUI {

namespace {

using Zarn::LanguageManager;

// The title's language key, and which buttons a form uses: true for the single confirm button,
// false for the reject and agree pair.
struct Form {
    const char* title;
    bool confirm;
};

Form FormOf(PopPage_Agreement::PageTyp form) {
    using T = PopPage_Agreement::PageTyp;
    switch (form) {
    case T::Common:
        return {"CommonUserGuideTitle", false};
    case T::Agreement:
        return {"UserAgreementAndPrivacyPolicy_4", true};
    case T::Privacy:
        return {"UserAgreementAndPrivacyPolicy_2", true};
    case T::Mi_Privacy:
        return {"PrivacyTitle_Xiaomi", true};
    case T::CADPA:
        return {"AgeRequirementTitle", true};
    case T::UnregisterAccount:
    case T::ConfirmUnregister:
        return {"DeleteAccountConditions", false};
    case T::AccountLogin:
        return {"AccountLoginTitle", true};
    }
    // Reached for a number outside the enum, which the cast in OnBringIn lets through; such a page
    // gets the guide's title.
    return {"CommonUserGuideTitle", false};
}

// Gives the language key of a form's long text. The guide has none here, as its text is built in
// OnCreate and ShowText returns before asking.
std::string TextKeyOf(PopPage_Agreement::PageTyp form) {
    using T = PopPage_Agreement::PageTyp;
    switch (form) {
    case T::Agreement:
        return Zarn::UserAgreementMgr::GetUserAgreementContentKey();
    case T::Privacy:
        return Zarn::UserAgreementMgr::GetPrivacyPolicyContentKey();
    case T::Mi_Privacy:
        return "Privacy_Xiaomi";
    case T::CADPA:
        return "AgeRequirementMsg";
    case T::UnregisterAccount:
        return "DeleteAccountPreCondition";
    case T::ConfirmUnregister:
        return "DeleteAccountDoubleConfirm";
    case T::AccountLogin:
        return "AccountLoginMsg";
    case T::Common:
        break;
    }
    return {};
}

// The frame as the template draws it, for the guide and the long texts, and the margins a short
// text keeps when the frame closes round it.
constexpr float kFullPanelHeight = 820.0f;
// Also the limit for closing the frame: a text measuring 480 or more keeps the full size. The full
// values are set by hand; the formula in FitToText would give 784 and 72 for this height, not 820
// and 90.
constexpr float kFullTextHeight = 480.0f;
constexpr float kFullTextY = 90.0f;
constexpr float kPanelChrome = 144.0f;  // the title bar and the margins round the body
constexpr float kTextTop = 8.0f;        // from the body's top to the text
constexpr float kTextToButtons = 48.0f; // from the text to the row of buttons
constexpr float kButtonRow = 104.0f;    // the buttons' row and its margin to the frame

} // namespace

void PopPage_Agreement::OnCreate() {
    _privateTextProperty.SetValue(std::string());
    headCnt = headCntStart;
    // The store channel "mi" adds its own privacy paragraph (with a link to its full text).
    const std::string appended = Zarn::GameConfig::ChannelId() == "mi"
                                     ? LanguageManager::GetValue("PrivacyPolicyContent_Xiaomi")
                                     : std::string();
    // The guide takes the extra paragraph as its argument; on other channels that argument is an
    // empty string.
    _privateCommonProperty.SetValue(LanguageManager::GetValue("CommonUserGuide", engine::Value(appended)));
}

void PopPage_Agreement::OnBringIn() {
    const auto form = static_cast<PageTyp>(Param.TryPopGet<std::int32_t>("PageType", 0));
    switch (form) {
    case PageTyp::Agreement:
    case PageTyp::Privacy:
    case PageTyp::Mi_Privacy:
        // The policy texts set this only until the user has agreed; the other forms always set it.
        _privateSilenceProperty.SetValue(!Zarn::UserAgreementMgr::UserAgreed());
        break;
    default:
        _privateSilenceProperty.SetValue(true);
        break;
    }
    _privateIsInCountdownProperty.SetValue(false);
    // Stays fixed while links change _pageTyp, so that OnTapSure can tell an opened text from one
    // reached through a link.
    _broughtInAs = form;
    ShowText(form);
    StartProgressiveDisplay();
}

void PopPage_Agreement::OnDismiss(bool destroyed) {
    // Stops the repeating timer, which would otherwise go on writing text into a dismissed page.
    CancelInvoke("AppendSlice");
    AbstractPage::OnDismiss(destroyed);
}

// Also called while the page is up, by links and by the agree and confirm buttons, so it sets
// everything that differs between forms.
void PopPage_Agreement::ShowText(PageTyp pageTyp) {
    _pageTyp = pageTyp;
    _privatePageIndexProperty.SetValue(static_cast<std::int32_t>(pageTyp));
    const Form form = FormOf(pageTyp);
    _privateTitleProperty.SetValue(LanguageManager::GetValue(form.title));
    _privateConfirmVisibleProperty.SetValue(form.confirm);
    if (pageTyp == PageTyp::AccountLogin) {
        // The wait applies only until the tip has been confirmed once. While it runs,
        // CoolDownRefresh writes the button's text; otherwise the text is set here.
        _privateIsInCountdownProperty.SetValue(!Zarn::UserAgreementMgr::ConfirmAccountLoginTip());
        if (IsInCountdown())
            StartRoutine(CoolDownRefresh());
        else
            _privateConfirmTextProperty.SetValue(LanguageManager::GetValue("ReadAndConfirm"));
    } else if (form.confirm) {
        _privateConfirmTextProperty.SetValue(LanguageManager::GetValue(pageTyp == PageTyp::CADPA ? "GotIt" : "Back"));
    } else {
        // The pair reads Reject and NextStep on the first deletion form, CancelButton and
        // ConfirmToDelete on the second, and Reject and Agree on the guide.
        const bool second = pageTyp == PageTyp::ConfirmUnregister;
        _privateRejectTextProperty.SetValue(LanguageManager::GetValue(second ? "CancelButton" : "Reject"));
        _privateAgreedTextProperty.SetValue(LanguageManager::GetValue(
            second ? "ConfirmToDelete" : (pageTyp == PageTyp::UnregisterAccount ? "NextStep" : "Agree")));
    }
    // Started before originText is set below, which works because the routine waits a frame before
    // it reads anything.
    StartRoutine(FitToText());
    if (pageTyp == PageTyp::Common)
        return;
    originText = LanguageManager::GetValue(TextKeyOf(pageTyp));
    // The whole text's length in bytes is the target for the progressive display. A text no longer
    // than headCntStart is shown in full by the next line and needs no timer.
    headCnt = static_cast<int>(originText.size());
    _privateTextProperty.SetValue(originText.substr(0, std::min<std::size_t>(originText.size(), headCntStart)));
}

void PopPage_Agreement::StartProgressiveDisplay() {
    // A form can change while the previous text is still growing; without this, two timers would
    // run at once.
    CancelInvoke("AppendSlice");
    if (_pageTyp == PageTyp::Common)
        return;
    // The first slice is due without delay, then one every 0.2 seconds until AppendSlice cancels
    // the timer.
    if (static_cast<int>(Text().size()) < headCnt)
        InvokeRepeating("AppendSlice", 0.0f, 0.2f, [this] { AppendSlice(); });
}

// Cuts a longer prefix from originText each time instead of adding to the label, so the shown text
// is always a beginning of the current one.
void PopPage_Agreement::AppendSlice() {
    const std::size_t shown = Text().size();
    // Cut between characters, never inside one written in several bytes.
    std::size_t end = std::min(originText.size(), shown + sliceCnt);
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a character fills bytes 9 to 11
    // and the cut falls at 10, the loop moves it to 12, just past the character.
    while (end < originText.size() && (static_cast<unsigned char>(originText[end]) & 0xC0) == 0x80)
        ++end;
    _privateTextProperty.SetValue(originText.substr(0, end));
    if (end >= originText.size())
        CancelInvoke("AppendSlice");
}

// Sizes the frame and the text box for the current form. If the panel, the label or its Text
// component is missing, the layout stays as it is.
engine::Routine PopPage_Agreement::FitToText() {
    // The bound text reaches the label within the frame.
    co_await engine::NextFrame{};
    engine::Transform* panel = GetTransform().Find("Frame/Panel");
    engine::Transform* label = GetTransform().Find("Frame/Panel/Body/Full/FullText");
    auto* panelRect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* labelRect = label != nullptr ? label->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* text = label != nullptr ? label->GetGameObject().GetComponent<engine::Text>() : nullptr;
    if (panelRect == nullptr || labelRect == nullptr || text == nullptr)
        co_return;
    float height = kFullPanelHeight;
    float textHeight = kFullTextHeight;
    float textY = kFullTextY;
    // A short notice gets a frame that closes round it; the guide and the long texts keep the
    // full frame.
    if (_pageTyp != PageTyp::Common) {
        // Measured on the whole text: the label may not show all of it yet.
        const engine::Vector2 extents{text->GetPixelAdjustedRect().width, 0.0f};
        // The generator measures in pixels for the label's present width; dividing by
        // PixelsPerUnit gives layout units, and rounding up leaves room for the last line.
        const float wanted = std::ceil(
            text->CachedTextGeneratorForLayout().GetPreferredHeight(originText, text->GetGenerationSettings(extents)) /
            text->PixelsPerUnit());
        // A measurement of zero keeps the full frame instead of collapsing it.
        if (wanted > 0.0f && wanted < kFullTextHeight) {
            textHeight = wanted;
            // For a text 200 high the body is 8 + 200 + 48 + 104 = 360 and the frame 504. The
            // text's centre is then at 180 - 8 - 100 = 72; the text height cancels out, so it is
            // 72 for each short notice.
            const float body = kTextTop + textHeight + kTextToButtons + kButtonRow;
            height = body + kPanelChrome;
            textY = body / 2.0f - kTextTop - textHeight / 2.0f;
        }
    }
    // Applied for the full size as well, so that going from a short notice back to the guide opens
    // the frame again.
    panelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    labelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, textHeight);
    labelRect->SetAnchoredPosition({labelRect->GetAnchoredPosition().x, textY});
}

// Counts 5, 4, 3, 2, 1 on the button, one second each, and then lets the tap through: OnTapSure
// ignores it while the countdown flag is set.
engine::Routine PopPage_Agreement::CoolDownRefresh() {
    for (int count = 5; count >= 1; --count) {
        _privateConfirmTextProperty.SetValue(LanguageManager::GetValue("ReadAndConfirmWait", std::to_string(count)));
        co_await Zarn::Yielders::GetWaitForSeconds(1.0f);
    }
    _privateIsInCountdownProperty.SetValue(false);
    _privateConfirmTextProperty.SetValue(LanguageManager::GetValue("ReadAndConfirm"));
}

void PopPage_Agreement::OnTapSure() {
    switch (_pageTyp) {
    case PageTyp::Common:
    case PageTyp::CADPA:
        Hide(true);
        break;
    case PageTyp::AccountLogin:
        if (IsInCountdown())
            return;
        Hide(true);
        // Remembered so that the next showing of this notice skips the countdown.
        Zarn::UserAgreementMgr::SetConfirmAccountLoginTip(true);
        PageMgr::ShowPopPage("PopPage_AccountLogin");
        break;
    default:
        // A privacy text the page was opened with closes it. The same text reached from the guide
        // through a link returns to the guide, with its text and frame set up again.
        if (_broughtInAs == _pageTyp) {
            Hide(true);
            break;
        }
        ShowText(PageTyp::Common);
        StartProgressiveDisplay();
        break;
    }
}

void PopPage_Agreement::OnTapReject() {
    // On the deletion forms this button only cancels. On the guide it withdraws the agreement and
    // quits the game.
    if (_pageTyp == PageTyp::UnregisterAccount || _pageTyp == PageTyp::ConfirmUnregister) {
        Hide(true);
        return;
    }
    Zarn::UserAgreementMgr::SetUserAgreed(false);
    Hide(true);
    Zarn::Utils::QuitGame();
}

void PopPage_Agreement::OnTapAgree() {
    switch (_pageTyp) {
    case PageTyp::UnregisterAccount:
        // The second warning replaces the first in the same page; nothing has been sent yet.
        ShowText(PageTyp::ConfirmUnregister);
        StartProgressiveDisplay();
        break;
    case PageTyp::ConfirmUnregister:
        Hide(true);
        ShowDeletionConfirm();
        break;
    default:
        // On the guide, agreeing is recorded before the page goes.
        Zarn::UserAgreementMgr::SetUserAgreed(true);
        Hide(true);
        break;
    }
}

// Hands the confirmation page the player's tag as "keyCode", beside a tip asking for it, and
// SendDeletion as "handle". The request goes out only when that handler runs. The arguments are
// pairs of name and value, so each name must stay next to its value.
void PopPage_Agreement::ShowDeletionConfirm() {
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    const engine::Ref<PopPage_Agreement> self(this);
    auto param = PageParam::Hash(
        "msg",
        Zarn::LanguageManager::GetValue("DeleteAccountConfirmMsg", user.UserAlias(), user.PlayerTag(), user.Level()),
        "tip", Zarn::LanguageManager::GetValue("InputPlayerTagTip"), "handle",
        engine::ToValue(engine::Delegate<void()>([self] {
            if (self)
                self->SendDeletion();
        })),
        "keyCode", user.PlayerTag(), "title", "DeleteAccountWarning", "wrongTips", "WrongPlayerTagTip");
    PageMgr::ShowPopPage("PopPage_ReplaceAccountConfirmPage", param.get());
}

// Asks the account service to delete the account, choosing the call by login type: an official
// account is named by its remembered session, a third-party one by its account id and provider.
// Both calls carry the game's user id and share one answer handler.
void PopPage_Agreement::SendDeletion() {
    const std::string userId = Zarn::Identifys::UserId().value_or(std::string());
    const engine::Ref<PopPage_Agreement> self(this);
    auto done = [self](const Zarn::AccountResult& result) {
        if (!result.Success()) {
            // Only hiding needs the page, so the failure tip still appears when the page is
            // already gone.
            if (self)
                self->Hide(true);
            TipsMgr::Inst()->Create("UnregisterAccountFailed", kAccountTipWhite);
            return;
        }
        // After a deletion the dialog offers nothing but quitting, so play does not go on with the
        // deleted account.
        DialogPage::Show("Tip", "UnregisterSuccess", "", "Quit", DialogPage::Handler([] { Zarn::Utils::QuitGame(); }),
                         false, false);
    };
    if (Zarn::AccountLoginTypeMgr::GetLoginType() == Zarn::AccountLoginType::Official) {
        Zarn::LoginHelper::UserAccountMgr().UnregisterOfficialAccount(
            Zarn::OfficialAccountRemeber::GetSession().value_or(std::string()), userId, done);
    } else if (!Zarn::Identifys::ThirdPart().empty() && !Zarn::Identifys::ThirdPartAccountId().empty()) {
        Zarn::LoginHelper::UserAccountMgr().UnregisterThirdPartAccount(Zarn::Identifys::ThirdPartAccountId(),
                                                                       Zarn::Identifys::ThirdPart(), userId, done);
    }
}

// Takes the link's id as the first argument. Three ids change the text inside this page; any other
// is looked up in Links() and opened as a URL, so "WeixinLink" opens the "wechat" page. An id
// found in neither place does nothing.
void PopPage_Agreement::OnClickLink(engine::ValueList arguments) {
    if (arguments.Count() == 0)
        return;
    const std::string id = arguments[0].ToString();
    PageTyp form;
    if (id == "zarn1")
        form = PageTyp::Agreement;
    else if (id == "zarn2")
        form = PageTyp::Privacy;
    else if (id == "mi")
        form = PageTyp::Mi_Privacy;
    else {
        const auto& links = Links();
        const auto link =
            std::find_if(links.begin(), links.end(), [&](const auto& entry) { return entry.first == id; });
        if (link != links.end())
            engine::DeviceInfo::OpenUrl(link->second);
        return;
    }
    ShowText(form);
    StartProgressiveDisplay();
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// `base` must be declared before the list, whose entries are made from it. An id has to match
// exactly what the tapped link passes.
const std::vector<std::pair<std::string, std::string>>& PopPage_Agreement::Links() {
    static const std::string base = "https://cloudwing-arena.example/privacy/partners/";
    // The chat service and its app store share one policy.
    static const std::vector<std::pair<std::string, std::string>> links = {
        {"WeixinLink", base + "wechat"},
        {"AlipayLink", base + "alipay"},
        {"ConnectQQLink", base + "qq-connect"},
        {"AliyunLink", base + "cloud-host"},
        {"AttributionSdkLink", base + "install-attribution"},
        {"CrashReporterLink", base + "crash-reporter"},
        {"EngineLink", base + "engine"},
        {"AnalyticsSdkLink", base + "analytics"},
        {"HuaweiLink", base + "store-huawei"},
        {"OPPOLink", base + "store-oppo"},
        {"VivoLink", base + "store-vivo"},
        {"XiaomiLink", base + "store-xiaomi"},
        {"UCLink", base + "store-uc"},
        {"BaiduLink", base + "store-baidu"},
        {"DownjoyLink", base + "store-downjoy"},
        {"QihooLink", base + "store-qihoo"},
        {"MeizuLink", base + "store-meizu"},
        {"LenovoLink", base + "store-lenovo"},
        {"YYBLink", base + "wechat"},
        {"GioneeLink", base + "store-gionee"},
        {"ShareKitLink", base + "share-kit"},
    };
    return links;
}

// Sends the same id as a link in the text, so the button and the link take one path.
void PopPage_Agreement::OnTapAgreementLink() {
    OnClickLink(engine::ValueList{engine::Value(std::string("zarn1"))});
}

void PopPage_Agreement::OnTapPrivacyLink() {
    OnClickLink(engine::ValueList{engine::Value(std::string("zarn2"))});
}

} // namespace ZarnGUI
