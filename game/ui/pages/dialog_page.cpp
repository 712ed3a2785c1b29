/*
 * Puts a question to the player on a page chosen by name and runs at most one handler once that
 * page has closed. The Show overloads write texts and handlers into a PageParam, and OnBringIn
 * reads them back into the page's properties. A tap does not call its handler: it drops the others
 * and starts the close, and OnFinishDismiss runs the one left. The three handler fields are
 * therefore the answer itself, and each way of closing must clear those that may not run.
 */
#include "game/ui/pages/dialog_page.h"

#include "engine/reflect/convert.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {
namespace {

constexpr std::string_view kDefaultPageName = "ConfirmPage";
// The centre handler's key has a lower-case b: callers and scripts pass it so.
constexpr std::string_view kCenterHandle = "centerbtnEvtHandle";
constexpr std::string_view kLeftHandle = "leftBtnEvtHandle";
constexpr std::string_view kRightHandle = "rightBtnEvtHandle";

// An unset handler goes in as an empty value, as the keys of the unused buttons do.
engine::Value HandlerValue(const DialogPage::Handler& handler) {
    return handler.IsSet() ? engine::ToValue(handler) : engine::Value();
}

} // namespace

void DialogPage::Show(const std::string& title, const std::string& message, const std::string& submessage,
                      const std::string& centerBtnTxt, Handler btnEvtHandle, bool closeVisible, bool cancelable,
                      std::shared_ptr<PageParam> pageParam) {
    ShowWith(OneButtonParam(title, message, submessage, centerBtnTxt, std::move(btnEvtHandle), closeVisible, cancelable,
                            std::move(pageParam)));
}

// Writes into the caller's parameters when there are any, so extra keys such as pageName survive,
// and returns the same object.
std::shared_ptr<PageParam> DialogPage::OneButtonParam(const std::string& title, const std::string& message,
                                                      const std::string& submessage, const std::string& centerBtnTxt,
                                                      Handler btnEvtHandle, bool closeVisible, bool cancelable,
                                                      std::shared_ptr<PageParam> pageParam) {
    if (!pageParam)
        pageParam = std::make_shared<PageParam>();
    PageParam& param = *pageParam;
    param.Set("title", engine::Value(title));
    param.Set("message", engine::Value(message));
    param.Set("submessage", engine::Value(submessage));
    param.Set("centerBtnTxt", engine::Value(centerBtnTxt));
    param.Set(kCenterHandle, HandlerValue(btnEvtHandle));
    // Nulls erase what an earlier two-button dialog left in the cached page's parameters.
    for (std::string_view key : {"leftBtnTxt", "leftBtnEvtHandle", "rightBtnTxt", "rightBtnEvtHandle"})
        param.Set(key, engine::Value());
    param.Set("cancelable", engine::Value(cancelable));
    param.Set("closeVisible", engine::Value(closeVisible));
    return pageParam;
}

void DialogPage::Show(const std::string& title, const std::string& message, const std::string& submessage,
                      const std::string& leftBtnTxt, Handler leftBtnEvtHandle, const std::string& rightBtnTxt,
                      Handler rightBtnEvtHandle, bool closeVisible, bool cancelable,
                      std::shared_ptr<PageParam> pageParam) {
    if (!pageParam)
        pageParam = std::make_shared<PageParam>();
    PageParam& param = *pageParam;
    param.Set("title", engine::Value(title));
    param.Set("message", engine::Value(message));
    param.Set("submessage", engine::Value(submessage));
    param.Set("centerBtnTxt", engine::Value());
    param.Set(kCenterHandle, engine::Value());
    param.Set("leftBtnTxt", engine::Value(leftBtnTxt));
    param.Set(kLeftHandle, HandlerValue(leftBtnEvtHandle));
    param.Set("rightBtnTxt", engine::Value(rightBtnTxt));
    param.Set(kRightHandle, HandlerValue(rightBtnEvtHandle));
    param.Set("cancelable", engine::Value(cancelable));
    param.Set("closeVisible", engine::Value(closeVisible));
    ShowWith(std::move(pageParam));
}

// Needs a non-null pointer, which both Show overloads ensure. The shared pointer holds the
// parameters until ShowTipPage returns, as that gets only a raw one.
void DialogPage::ShowWith(std::shared_ptr<PageParam> pageParam) {
    engine::Value pageName;
    const std::string name =
        pageParam->TryGetValue("pageName", pageName) ? pageName.ToString() : std::string(kDefaultPageName);
    PageMgr::ShowTipPage(name, pageParam.get());
}

void DialogPage::OnCreate() {}

// Looks the text up when it is a known language key. With no leftBtnTxt the fallback "Cancel" is
// looked up, and if the language has no such key the word "Cancel" itself is shown.
std::string DialogPage::Localised(const std::string& key, const std::string& fallbackKey) const {
    engine::Value value;
    const std::string chosen = Param.TryGetValue(key, value) ? value.ToString() : fallbackKey;
    // A text already put in words (a server's message, a filled-in condition) is shown as it is.
    if (!chosen.empty() && !Zarn::LanguageManager::ContainsKey(chosen))
        return chosen;
    return Zarn::LanguageManager::GetValue(chosen);
}

void DialogPage::OnBringIn() {
    // A count from an earlier showing stays unless a key below changes it.
    if (BtnNum() == 0)
        _privateBtnNumProperty.SetValue(1);
    if (Param.ContainsKey("btnNum"))
        _privateBtnNumProperty.SetValue(Param.TryGet<int>("btnNum"));
    if (Param.ContainsKey("centerBtnTxt") || Param.ContainsKey(kCenterHandle))
        _privateBtnNumProperty.SetValue(1);
    // The last check wins: a single left or right key makes two buttons, even over btnNum or a
    // centre key. That is why OneButtonParam has to clear all four.
    for (std::string_view key : {"leftBtnTxt", "rightBtnTxt", "leftBtnEvtHandle", "rightBtnEvtHandle"}) {
        if (Param.ContainsKey(key))
            _privateBtnNumProperty.SetValue(2);
    }
    // Title and message keep their earlier text when their key is absent, while the submessage is
    // emptied.
    if (Param.ContainsKey("title"))
        _privateTitleProperty.SetValue(Localised("title", ""));
    if (Param.ContainsKey("message"))
        _privateMessageProperty.SetValue(Localised("message", ""));
    _privateSubMessageProperty.SetValue(Param.ContainsKey("submessage") ? Localised("submessage", "") : "");
    _privateCancelableProperty.SetValue(Param.TryGet<bool>("cancelable", true));
    _privateCloseVisibleProperty.SetValue(Param.TryGet<bool>("closeVisible", false));
    allowTweenOnDismiss = Param.TryGet<bool>("AllowTweenOnDismiss", true);
    // Each showing starts unanswered, so a side tap from an earlier one can't count.
    _sideTapped = false;
    auto handler = [this](std::string_view key) {
        engine::Value value;
        return Param.TryGetValue(key, value) ? engine::FromValue<Handler>(value) : Handler();
    };
    // Only the handlers for the buttons in use are read; a missing key gives an unset handler.
    if (BtnNum() == 1) {
        _privateCenterBtnTxtProperty.SetValue(Localised("centerBtnTxt", "Ok"));
        centerBtnEvtHandle = handler(kCenterHandle);
    } else if (BtnNum() == 2) {
        _privateLeftBtnTxtProperty.SetValue(Localised("leftBtnTxt", "Cancel"));
        _privateRightBtnTxtProperty.SetValue(Localised("rightBtnTxt", "Ok"));
        leftBtnEvtHandle = handler(kLeftHandle);
        rightBtnEvtHandle = handler(kRightHandle);
    }
}

void DialogPage::ClearHandlers() {
    centerBtnEvtHandle = {};
    leftBtnEvtHandle = {};
    rightBtnEvtHandle = {};
}

// A dialog that closes has had its answer: a later tap on a button, or on the close button, during
// the closing neither takes that answer back nor gives a second one.
void DialogPage::OnTapCenterBtn() {
    if (Dismissing())
        return;
    // With the side handlers gone, only the centre one is left for OnFinishDismiss. It needs no
    // _sideTapped, which guards the sides alone.
    leftBtnEvtHandle = {};
    rightBtnEvtHandle = {};
    AbstractPage::OnTapClose();
}

void DialogPage::OnTapLeftBtn() {
    if (Dismissing())
        return;
    centerBtnEvtHandle = {};
    rightBtnEvtHandle = {};
    // Without this flag OnFinishDismiss would drop the left handler as unanswered.
    _sideTapped = true;
    // The base method is called directly, because this class's own OnTapClose would refuse a
    // dialog that is not cancelable and would clear the handler just chosen.
    AbstractPage::OnTapClose();
}

void DialogPage::OnTapRightBtn() {
    if (Dismissing())
        return;
    centerBtnEvtHandle = {};
    leftBtnEvtHandle = {};
    _sideTapped = true;
    AbstractPage::OnTapClose();
}

void DialogPage::ClickClose() {
    OnTapClose();
}

// Closing without an answer: every handler is dropped first, so none runs when the page has gone.
// When the dialog is not cancelable the tap does nothing.
void DialogPage::OnTapClose() {
    if (!Cancelable() || Dismissing())
        return;
    ClearHandlers();
    AbstractPage::OnTapClose();
}

// A page that is being destroyed runs no handler at all.
void DialogPage::OnFinishDismiss(bool destroyed) {
    if (destroyed)
        return;
    // A question hidden by other means than its buttons (a base page change hides every pop
    // page) was not answered: neither side may act as if the player had chosen it.
    if (!_sideTapped) {
        leftBtnEvtHandle = {};
        rightBtnEvtHandle = {};
    }
    _sideTapped = false;
    Handler* chosen = centerBtnEvtHandle.IsSet()  ? &centerBtnEvtHandle
                      : rightBtnEvtHandle.IsSet() ? &rightBtnEvtHandle
                      : leftBtnEvtHandle.IsSet()  ? &leftBtnEvtHandle
                                                  : nullptr;
    if (chosen == nullptr)
        return;
    // Copied out and cleared before the call, because the handler may show this same dialog again
    // and fill the fields anew; clearing them afterwards would wipe the new question's handler.
    const Handler handler = *chosen;
    *chosen = {};
    if (handler)
        handler();
}

} // namespace ZarnGUI
