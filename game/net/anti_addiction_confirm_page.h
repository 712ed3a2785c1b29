#pragma once

#include "game/ui/pages/dialog_page.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// The notices of the rules on minors: how much play time is left, and the rest that ends the
/// game. It is the one-button question of `DialogPage` shown as a pop page of its own, so that a
/// question already on screen neither hides it nor is overwritten by it.
class AntiAddictionConfirmPage : public DialogPage {
public:
    static constexpr const char* kPageName = "AntiAddictionConfirmPage";

    /// Shows the notice ("pageName" in the parameters names another page); `message` is a text key
    /// or a text already put in words.
    static AbstractPage* Show(const std::string& title, const std::string& message, const std::string& btnTxt,
                              Handler btnEvtHandle, bool closeVisible, bool cancelable,
                              std::shared_ptr<PageParam> pageParam = nullptr);
};

} // namespace ZarnGUI
