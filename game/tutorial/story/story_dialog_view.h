#pragma once

#include "engine/scene/ref.h"
#include "game/tutorial/story/dialog_text.h"
#include "game/tutorial/story/story_dialog_tween_ctl.h"
#include "game/ui/pages/abstract_page.h"

#include "engine/math/rect.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZarnGUI {

/// What a story dialog is shown with under "dialogText" and "handle".
struct StoryDialogLines {
    std::vector<Zarn::DialogText> lines;
};
struct StoryDialogHandle {
    std::function<void()> action;
};

/// A short conversation between a figure on the left and one on the right, line by line in
/// speech bubbles. Taps advance it, or it advances by itself every few seconds; when the last
/// line has been read the speaker leaves and the caller's finish action runs. One class serves
/// the large page and the small one, which differ only by their template.
class StoryDialog_View : public AbstractPage {
public:
    static constexpr const char* kPageName = "StoryDialog_View";
    static constexpr const char* kSmallPageName = "StoryDialogSmall_View";
    static constexpr float kAutoContinueSeconds = 3.0f;
    static constexpr float kTapInterval = 0.5f;

    engine::Ref<Zarn::StoryDialogTweenCtl> leftDialog;
    engine::Ref<Zarn::StoryDialogTweenCtl> rightDialog;

    void OnTapContinue();
    void Refresh();
    void Prepare(Zarn::FigureTextureEnum leftFigure, Zarn::FigureTextureEnum rightFigure);
    void SetFinishHandle(std::function<void()> action) { _finishHandle = std::move(action); }
    void HandleExtraParam();

    /// The line shown last and the count of lines shown, for walks and tests.
    std::size_t ShownLines() const { return static_cast<std::size_t>(textIdx); }

    /// A place for the dialog: how far its sides are raised from where the template stands them,
    /// and the boxes its portraits and bubbles then take (in the page's space).
    struct Band {
        float lift = 0.0f;
        std::vector<engine::Rect> boxes;
    };
    /// The lift of the band, among `bands`, whose boxes lie whole on the `screen` and on the
    /// least of the `controls` beneath (the lit control, the open pop-up's buttons, the tabs),
    /// then on the least of the `words`; the first of equals, and 0 where none lies on the screen.
    static float ChooseBand(const engine::Rect& screen, std::span<const Band> bands,
                            std::span<const engine::Rect> controls, std::span<const engine::Rect> words);
    /// The dialog's two bands on a `screen` whose sides stand `sideHeight` above its foot: at the
    /// foot, then under the top bar, the portrait `figure` high at the screen's edge and the
    /// bubble `bubble` high level with the portrait's outer edge. `figures` and `bubbles` are the
    /// centres across of each side the talk uses.
    static std::vector<Band> Bands(const engine::Rect& screen, float sideHeight, engine::Vector2 figure,
                                   engine::Vector2 bubble, std::span<const float> figures,
                                   std::span<const float> bubbles);
    /// How far the bubble stands from the portrait's middle in the band raised by `lift`.
    static float BubbleShift(float lift, float figureHeight, float bubbleHeight);

    static void TestShowDialog();
    static void TestShowDialogSmall();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnFinishDismiss(bool destroyed) override;
    /// A resized window places the dialog again, in the bands of its new shape.
    void OnLateFrame() override;

private:
    static constexpr const char* kAutoRefresh = "Refresh";

    void Close();
    /// Raises or lowers both sides (`ChooseLift`) where the portrait and bubble would lie on the
    /// words of the pages below.
    void PlaceClearOfPages();
    static std::vector<Zarn::DialogText> SampleLines();

    std::vector<Zarn::DialogText> textList;
    std::int32_t textIdx = 0;
    std::function<void()> _finishHandle;
    bool autoContinue = false;
    bool allowSkip = true;
    float lastTapTime = -1000.0f;
    /// The screen's size the dialog was last placed on; none until it has come in.
    std::optional<engine::Vector2> _placedOn;
};

/// How every caller opens a story dialog.
class PageAdapter {
public:
    static constexpr int DelayInvokeGroup = 2004;

    static void ShowStoryDialog(PageParam& param, std::function<void()> finishHandle);
    static void ShowStoryDialogSmall(PageParam& param, std::function<void()> finishHandle);
    /// The guide alone, one line per text key.
    static void ShowFriendlyDialog(std::function<void()> finishHandle, const std::vector<std::string>& logs);
    /// The same after `delayTm` seconds of game time, in place of one still waiting.
    static void ShowFriendlyDialog(std::function<void()> finishHandle, float delayTm,
                                   const std::vector<std::string>& logs);
    /// The guide alone over a page it introduces, after `delayTm` seconds: the backdrop is as
    /// shaded as `backdropAlpha` says, and still takes the taps that read on.
    static void ShowFriendlyDialogOver(std::function<void()> finishHandle, float delayTm,
                                       const std::vector<std::string>& logs, float backdropAlpha);

private:
    static void ShowGuideLines(std::function<void()> finishHandle, const std::vector<std::string>& logs,
                               float backdropAlpha);
};

} // namespace ZarnGUI
