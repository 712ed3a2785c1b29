#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// The game's one confirm dialog: a title, a message, an optional smaller line and either one
/// centre button or a left and a right one. Callers only use the two `Show` forms; the dialog is
/// a cached tip page reused for every question, so a showing sets, or nulls, every key of both
/// layouts. A button's handler runs once the dialog has gone, so it may ask the next question.
class DialogPage : public AbstractPage {
public:
    using Handler = engine::Delegate<void()>;

    static void Show(const std::string& title, const std::string& message, const std::string& submessage,
                     const std::string& centerBtnTxt, Handler btnEvtHandle = {}, bool closeVisible = true,
                     bool cancelable = true, std::shared_ptr<PageParam> pageParam = nullptr);
    static void Show(const std::string& title, const std::string& message, const std::string& submessage,
                     const std::string& leftBtnTxt, Handler leftBtnEvtHandle, const std::string& rightBtnTxt,
                     Handler rightBtnEvtHandle, bool closeVisible = true, bool cancelable = true,
                     std::shared_ptr<PageParam> pageParam = nullptr);

    void OnTapCenterBtn();
    void OnTapLeftBtn();
    void OnTapRightBtn();
    void ClickClose();
    void OnTapClose() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    std::string SubMessage() const { return _privateSubMessageProperty.Value; }
    std::string CenterBtnTxt() const { return _privateCenterBtnTxtProperty.Value; }
    std::string LeftBtnTxt() const { return _privateLeftBtnTxtProperty.Value; }
    std::string RightBtnTxt() const { return _privateRightBtnTxtProperty.Value; }
    int BtnNum() const { return _privateBtnNumProperty.Value; }
    bool Cancelable() const { return _privateCancelableProperty.Value; }
    bool CloseVisible() const { return _privateCloseVisibleProperty.Value; }

protected:
    /// The parameters of a one-button question, for pages that show it their own way.
    static std::shared_ptr<PageParam> OneButtonParam(const std::string& title, const std::string& message,
                                                     const std::string& submessage, const std::string& centerBtnTxt,
                                                     Handler btnEvtHandle, bool closeVisible, bool cancelable,
                                                     std::shared_ptr<PageParam> pageParam);

    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

    // Protected, so that confirm pages with templates of their own bind them too.
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::Property<std::string> _privateSubMessageProperty;
    Zarn::Property<std::string> _privateCenterBtnTxtProperty;
    Zarn::Property<std::string> _privateLeftBtnTxtProperty;
    Zarn::Property<std::string> _privateRightBtnTxtProperty;
    Zarn::IntProperty _privateBtnNumProperty;
    Zarn::BoolProperty _privateCancelableProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;

private:
    static void ShowWith(std::shared_ptr<PageParam> pageParam);
    std::string Localised(const std::string& key, const std::string& fallbackKey) const;
    void ClearHandlers();

    Handler centerBtnEvtHandle;
    Handler leftBtnEvtHandle;
    Handler rightBtnEvtHandle;
    /// Which side button the player tapped; only that side's handler may run.
    bool _sideTapped = false;
};

} // namespace ZarnGUI
